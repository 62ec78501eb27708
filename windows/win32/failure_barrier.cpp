/*
 * Keeps the first failure of the user-interface thread, asks the message loop to end, and words
 * the reason for the box shown before the program ends.
 */
#include "failure_barrier.h"

#include "win32_text.h"
#include "windows/program_name.h"

#include <cstdlib>

namespace windows::win32 {

namespace {

// Only the one user-interface thread runs handlers.
FirstFailure g_failure;

} // namespace

// With last error 5, "x" becomes "x (error 5)"; another system call before this one could
// overwrite the code.
SystemRefused::SystemRefused(std::string_view what)
    : runtime::Error(std::string(what) + " (error " + std::to_string(::GetLastError()) + ")") {}

void noteFailure(std::exception_ptr failure) noexcept {
    // Quit is posted only when note() accepts the failure.
    if (g_failure.note(failure))
        ::PostQuitMessage(kFailedExitCode);
}

std::optional<std::string> notedFailure() {
    return g_failure.reason();
}

void showFailure(std::string_view prompt, std::string_view reason) {
    const std::wstring text = toWide(prompt) + L"\n\n" + toWide(reason);
    ::MessageBoxW(nullptr, text.c_str(), toWide(kApplicationName).c_str(),
                  MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

[[noreturn]] void terminateWithReason() noexcept {
    const std::exception_ptr thrown = std::current_exception();
    // Terminate can come with no exception in flight; the pointer is then null and the fixed text
    // stands in.
    showFailure(kFailedPrompt, thrown ? reasonOf(thrown) : std::string("std::terminate"));
    std::abort();
}

} // namespace windows::win32
