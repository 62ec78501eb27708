#pragma once

// What both programs tell the user when they meet a fault they cannot carry on from, and the
// exit codes they end with: a failure before the event loop runs (a window or a resource the
// system refuses), and one inside it (an exception out of a handler). Each front-end catches
// every exception at the edge of its handlers, closes its windows, shows the prompt with the
// failure's reason in a box, and ends with the code.

#include <exception>
#include <string>
#include <string_view>

namespace windows {

inline constexpr int kStartFailedExitCode = 2;
inline constexpr int kFailedExitCode = 3;

inline constexpr std::string_view kStartFailedPrompt = "Tindaro no pudo iniciarse.";
inline constexpr std::string_view kFailedPrompt =
    "Tindaro encontró un error interno y tiene que cerrarse.";

// The reason of an exception, for the box: its what(), or that it was of an unknown kind.
inline std::string reasonOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

} // namespace windows
