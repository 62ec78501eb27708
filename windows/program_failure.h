#pragma once

// What both programs tell the user when they meet a fault they cannot carry on from, and the
// exit codes they end with: a failure before the event loop runs (a window or a resource the
// system refuses), and one inside it (an exception out of a handler). Each front-end catches
// every exception at the edge of its handlers, closes its windows, shows the prompt with the
// failure's reason in a box, and ends with the code.

#include <exception>
#include <optional>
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

// The first failure's reason, which is the one to report: later failures may well come from
// it and are not kept.
class FirstFailure {
public:
    // Whether this failure was the first, and so kept.
    bool note(std::exception_ptr failure) noexcept {
        if (m_reason)
            return false;
        try {
            m_reason = reasonOf(failure);
        } catch (...) {
            m_reason.emplace();
        }
        return true;
    }
    const std::optional<std::string>& reason() const { return m_reason; }

private:
    std::optional<std::string> m_reason;
};

} // namespace windows
