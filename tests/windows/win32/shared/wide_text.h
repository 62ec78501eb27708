#pragma once

// The tables and the reader speak UTF-8; the windows of tindaro.exe answer in UTF-16.

#include "windows/win32/win32_text.h"

#include <string>
#include <string_view>

namespace tests::win32 {

// The program's own conversions, as it passes every caption to a window.
using windows::win32::toUtf8;
using windows::win32::toWide;

} // namespace tests::win32
