#pragma once

// The Qt program's barrier: no exception goes from the program's handlers into Qt's code,
// which is not built to be unwound through. Each handler runs inside guarded(), which notes
// the first failure and ends every running event loop; ProgramApplication (program.h) then
// closes the windows, shows the reason in a box and ends with kFailedExitCode. Its notify()
// catches the rest, from Qt's own handlers.

#include <exception>

namespace windows::qt {

// Keeps the first failure and ends the event loops with kFailedExitCode; later failures,
// which the first one may well cause, are not kept.
void noteFailure(std::exception_ptr failure) noexcept;

// Runs handler; an exception it throws is noted, and goes no further.
template <typename Handler>
void guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        noteFailure(std::current_exception());
    }
}

} // namespace windows::qt
