#pragma once

// The tables and the reader speak UTF-8; the windows of tindaro.exe answer in UTF-16.

#include <string>
#include <string_view>

namespace tests::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace tests::win32
