#pragma once

// Twips at the DPI a window is laid out at, as qt_twips does for Qt. The program is
// per-monitor aware (see the manifest): a window takes the Scale of the monitor it is on when
// it is made, and a new one when it moves to a monitor of another DPI, and passes it down to
// what lays out, sizes its fonts and paints. On a Windows without the per-window calls it
// takes the screen's one DPI instead. The twips conversion itself is the shared one of
// windows/twips.h.

#include "windows/layout_table.h"

#include <windows.h>

namespace windows::win32 {

class Scale {
public:
    explicit Scale(UINT dpi) : m_dpi(dpi) {}
    // The DPI window is drawn at now.
    static Scale of(HWND window);
    // The DPI a window gets when it is made on the primary monitor: the system's.
    static Scale ofNewWindow();

    UINT dpi() const { return m_dpi; }
    int pixels(int twips) const { return twipsToPixels(twips, m_dpi); }
    PixelRect rect(const ControlSpec& control) const { return pixelRect(control, m_dpi, m_dpi); }
    // A length given in pixels at 96 DPI (a radio mark, a gap).
    int fromPixelsAt96(int pixels) const {
        return ::MulDiv(pixels, static_cast<int>(m_dpi), USER_DEFAULT_SCREEN_DPI);
    }
    // A system metric (a glyph's size, a border) as it is at this DPI rather than at the DPI
    // the program started on.
    int metric(int index) const;
    // The outer size of a window whose client area is client, with this border.
    SIZE windowSize(TwipsSize client, DWORD style, DWORD exStyle) const;

private:
    UINT m_dpi;
};

} // namespace windows::win32
