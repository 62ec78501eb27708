// Size shims of the Windows program: the C++ library's terminate handler and throw helpers,
// replaced by definitions of the program's own. Defined here, libstdc++'s stay out of the
// link, and with them its verbose terminate handler's demangler and the old-ABI strings and
// exception classes of std::length_error and its kin (runtime/error.h): some 100 KB of
// tindaro.exe. The program catches by std::exception only, so its barrier
// (failure_barrier.h) still shows what failed, and a terminate still says what was thrown.

#include "failure_barrier.h"
#include "runtime/error.h"

#include <cstdarg>
#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>

// Terminate comes only from an exception that nothing caught outside a window procedure, or
// one thrown from a destructor.
namespace __gnu_cxx {
void __verbose_terminate_handler();
void __verbose_terminate_handler() {
    windows::win32::terminateWithReason();
}
} // namespace __gnu_cxx

// The library's throw helpers, which the containers and strings call on a fault (a size beyond any
// memory, a position past the end), throw the program's own error with the same message.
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
// Its message with the positions and sizes in it. The library's formats hold only "%s",
// "%zu" and "%%", which is all its own helper formats too.
void __throw_out_of_range_fmt(const char* format, ...) {
    std::string message;
    va_list arguments;
    va_start(arguments, format);
    for (const char* at = format; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] == 's') {
            message += va_arg(arguments, const char*);
            ++at;
        } else if (at[0] == '%' && at[1] == 'z' && at[2] == 'u') {
            message += std::to_string(va_arg(arguments, std::size_t));
            at += 2;
        } else if (at[0] == '%' && at[1] == '%') {
            message += '%';
            ++at;
        } else {
            message += *at;
        }
    }
    va_end(arguments);
    throw runtime::Error(message);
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

// From GCC 13 the library keeps the rare path of a string's replace (_M_replace_cold) out of
// line in its own instantiations, also for C++20 code: one call from the program brings all
// of string-inst.o and wstring-inst.o into the link, some 39 KB of tindaro.exe. Instantiated
// here from the header, the program has its own copy and the library's objects stay out.
// GCC 12's strings have no such member.
#if _GLIBCXX_RELEASE >= 13
template void std::string::_M_replace_cold(char*, std::string::size_type, const char*,
                                           const std::string::size_type,
                                           const std::string::size_type);
template void std::wstring::_M_replace_cold(wchar_t*, std::wstring::size_type, const wchar_t*,
                                            const std::wstring::size_type,
                                            const std::wstring::size_type);
#endif
