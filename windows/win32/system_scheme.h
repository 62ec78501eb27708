#pragma once

// The desktop's colour scheme as the Win32 front-end reads it: whether Windows' high contrast
// is on (SPI_GETHIGHCONTRAST), read as a window opens and again when the system says its
// colours or settings changed, and a system colour as the colour table's Rgb.
// Wine cannot turn high contrast on, so a test program may stand a query of its own in for
// the system's (setHighContrastQuery), as it may stand in for the process start elsewhere.

#include "reader/colour_table.h"

#include <windows.h>

namespace windows::win32 {

bool highContrastOn();

using HighContrastQuery = bool (*)();
// Null puts the system's query back.
void setHighContrastQuery(HighContrastQuery query);

reader::Rgb systemColour(int index);

} // namespace windows::win32
