#pragma once

// Twips at the DPI each window is laid out at, as qt_twips does for Qt. The program is
// per-monitor aware (see the manifest), so a window asks for the DPI of the monitor it is on
// and lays its twips out by that; on a Windows without the per-window calls it takes the
// screen's one DPI instead. The twips conversion itself is the shared one of windows/twips.h.

#include "windows/layout_table.h"

#include <windows.h>

namespace windows::win32 {

// The DPI a window of the program is drawn at now.
UINT windowDpi(HWND window);

PixelRect pixelRectAt(const ControlSpec& control, UINT dpi);
int twipsAt(int twips, UINT dpi);

// The outer size of a window whose client area is client, with this border, at dpi.
SIZE windowSizeFor(TwipsSize client, DWORD style, DWORD exStyle, UINT dpi);

// A system metric (a glyph's size, a border) as it is at dpi rather than at the DPI the
// program started on.
int systemMetricAt(int index, UINT dpi);

} // namespace windows::win32
