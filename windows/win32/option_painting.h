#pragma once

// A band option's face, painted by the program: its colour's background, a radio mark, its
// caption in its colour's text (dimmed towards the background when disabled, never the
// system's grey, which vanishes on yellow and white) and a focus rectangle. The custom draw and
// the option's own WM_PAINT both paint through paintOption.

#include <windows.h>

namespace windows::win32 {

// How the caption sits beside the mark: one line, centred in the height.
inline constexpr UINT kOptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The room in an option's client area that its caption is drawn in: what the mark and the gap
// after it leave, at dpi.
RECT optionTextRect(RECT client, UINT dpi);

// Paints the option window into dc over client, from its own state: checked, enabled,
// focused, its font and its row of Form1's table.
void paintOption(HWND option, HDC dc, RECT client);

} // namespace windows::win32
