/*
 * Converts UTF-16 to UTF-8 in two calls, one to measure and one to fill.
 */
#include "wide_text.h"

#include <windows.h>

namespace tests::win32 {

std::string toUtf8(std::wstring_view wide) {
    // WideCharToMultiByte treats a length of 0 as an error, so empty text returns early.
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace tests::win32
