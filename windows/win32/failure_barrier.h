#pragma once

// What the Win32 program does when something fails that it cannot carry on from.
// - A start-up step (a window class, a window, a font) that the system refuses throws
//   SystemRefused, which says what failed and the system's error code.
// - No exception crosses a window or subclass procedure: each runs its handler inside
//   guarded(), which keeps the first failure's reason and ends the message loop; the program
//   then closes its windows, shows the reason in a box and ends with kFailedExitCode.
// - A failure before the loop runs is shown the same way and ends with kStartFailedExitCode.
// The prompts and exit codes are both programs' (windows/program_failure.h).

#include "runtime/error.h"
#include "windows/program_failure.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <windows.h>

namespace windows::win32 {

// A system call refused: what was asked, and GetLastError() at that moment.
class SystemRefused : public runtime::Error {
public:
    explicit SystemRefused(std::string_view what);
};

// Keeps the first failure and ends the message loop with kFailedExitCode; later failures,
// which the first one may well cause, are not kept.
void noteFailure(std::exception_ptr failure) noexcept;
// The reason of the failure noted, if one was.
std::optional<std::string> notedFailure();

// Runs handler; an exception it throws is noted and fallback() given instead.
template <typename Handler, typename Fallback>
LRESULT guarded(Handler&& handler, Fallback&& fallback) noexcept {
    try {
        return handler();
    } catch (...) {
        noteFailure(std::current_exception());
    }
    try {
        return fallback();
    } catch (...) {
        return 0;
    }
}

// The program's terminate handler: the reason in the box, then the end.
[[noreturn]] void terminateWithReason() noexcept;

// The box that tells the user why the program ends: prompt, then the reason. No window of
// the program is left to own it.
void showFailure(std::string_view prompt, std::string_view reason);

} // namespace windows::win32
