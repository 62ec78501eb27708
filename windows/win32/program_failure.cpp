#include "program_failure.h"

#include "win32_text.h"
#include "windows/message_box_gate.h"

#include <cstdlib>
#include <new>
#include <typeinfo>

namespace windows::win32 {

namespace {

// Only the one user-interface thread runs handlers.
std::optional<std::string> g_failure;

} // namespace

// Construct it straight after the refused call, since another system call could replace the error
// code read here.
SystemRefused::SystemRefused(std::string_view what)
    : runtime::Error(std::string(what) + " (error " + std::to_string(::GetLastError()) + ")") {}

// Rethrowing is how the exception is inspected, so failure must not be null.
std::string reasonOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

void noteFailure(std::exception_ptr failure) noexcept {
    if (g_failure)
        return;
    try {
        g_failure = reasonOf(failure);
    } catch (...) {
        // Even when copying the reason fails, the optional must hold a value, or notedFailure
        // would report no failure.
        g_failure.emplace();
    }
    ::PostQuitMessage(kFailedExitCode);
}

std::optional<std::string> notedFailure() {
    return g_failure;
}

void showFailure(std::string_view prompt, std::string_view reason) {
    const std::wstring text = toWide(prompt) + L"\n\n" + toWide(reason);
    ::MessageBoxW(nullptr, text.c_str(), toWide(kApplicationName).c_str(),
                  MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

[[noreturn]] void terminateWithReason() noexcept {
    // Null when std::terminate was called with no exception being handled.
    const std::exception_ptr thrown = std::current_exception();
    showFailure(kFailedPrompt, thrown ? reasonOf(thrown) : std::string("std::terminate"));
    std::abort();
}

} // namespace windows::win32

// The C++ runtime's default terminate handler, replaced by the program's own: defined here,
// libstdc++'s verbose one stays out of the link, and with it the demangler it prints with
// (45 KB of tindaro.exe). Terminate comes only from an exception that nothing caught outside
// a window procedure, or one thrown from a destructor: the program still says what was
// thrown.
namespace __gnu_cxx {
void __verbose_terminate_handler();
void __verbose_terminate_handler() {
    windows::win32::terminateWithReason();
}
} // namespace __gnu_cxx

// The C++ library's own throw helpers, which its containers and strings call on a fault (a
// size beyond any memory, a position past the end), defined here for the Windows program:
// libstdc++'s throw std::length_error and its kin, whose message strings drag that second
// kind of string and its exception classes into the program (runtime/error.h). These throw
// the same messages as the program's own errors, and the program catches by std::exception
// only, so the barrier still shows what failed.
namespace std {
void __throw_bad_alloc() {
    throw std::bad_alloc();
}
void __throw_bad_array_new_length() {
    throw std::bad_array_new_length();
}
void __throw_bad_cast() {
    throw std::bad_cast();
}
void __throw_bad_typeid() {
    throw std::bad_typeid();
}
void __throw_bad_exception() {
    throw std::bad_exception();
}
void __throw_logic_error(const char* what) {
    throw runtime::Error(what);
}
void __throw_domain_error(const char* what) {
    throw runtime::Error(what);
}
void __throw_invalid_argument(const char* what) {
    throw runtime::Error(what);
}
void __throw_length_error(const char* what) {
    throw runtime::Error(what);
}
void __throw_out_of_range(const char* what) {
    throw runtime::Error(what);
}
void __throw_out_of_range_fmt(const char* format, ...) {
    throw runtime::Error(format);
}
void __throw_runtime_error(const char* what) {
    throw runtime::Error(what);
}
void __throw_range_error(const char* what) {
    throw runtime::Error(what);
}
void __throw_overflow_error(const char* what) {
    throw runtime::Error(what);
}
void __throw_underflow_error(const char* what) {
    throw runtime::Error(what);
}
} // namespace std
