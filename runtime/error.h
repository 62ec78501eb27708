#pragma once

// The program's own errors: a message, and std::exception to catch them by. They derive
// from std::exception alone, not from std::runtime_error or std::logic_error, which keep
// their message in a second kind of string that the C++ library carries only for them
// (about 30 KB of the Windows program).

#include <exception>
#include <string>
#include <utility>

namespace runtime {

class Error : public std::exception {
public:
    explicit Error(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace runtime
