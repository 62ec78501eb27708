#pragma once

// The program's pictures as resources of tindaro.exe (see resources/tindaro.rc): the icon of
// Form1, and the About dialog's picture. What these return belongs to the caller.

#include <windows.h>

namespace windows::win32 {

// The icon at size pixels square.
HICON loadProgramIcon(HINSTANCE instance, int size);
// Decoded only when the About dialog opens, never at the program's start.
HBITMAP loadAboutPicture(HINSTANCE instance);

} // namespace windows::win32
