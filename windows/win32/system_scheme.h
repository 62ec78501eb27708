#pragma once

// The desktop's colour scheme as the Win32 front-end reads it: whether Windows' high contrast
// is on (SPI_GETHIGHCONTRAST), read as a window opens and again when the system says its
// colours or settings changed, and a system colour as the colour table's Rgb.

#include "reader/colour_table.h"

#include <windows.h>

namespace windows::win32 {

// How a window learns whether high contrast is on: the system's answer, or any other a
// window is made with (Wine cannot turn the flag on).
using HighContrastQuery = bool (*)();
bool systemHighContrast();

reader::Rgb systemColour(int index);

} // namespace windows::win32
