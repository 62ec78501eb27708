#pragma once

// Whether a caption fits its control, and the step that makes it fit. Each kind of control
// lays its text out in its own room (a label wraps it over its whole client area, a button
// centres one line inside its edges, an option puts one line after its mark), and the
// measure is DrawTextW's in exactly that room and format, with the font the control has.

#include "window_font.h"
#include "windows/layout_table.h"

#include <span>
#include <string_view>
#include <windows.h>

namespace windows::win32 {

struct CaptionRoom {
    RECT rect;
    UINT format;
};

// The room of a control of this row's kind with this client size, at dpi.
CaptionRoom captionRoom(const ControlSpec& control, SIZE client, UINT dpi);

// Whether text, laid out in room with font, needs no more than the room's width and height.
bool fitsRoom(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room);

// From start down by quarter points to 6 points, the first size at which every one of texts
// fits room; the smallest size when none does.
FontSize fittedSize(HDC dc, WindowFonts& fonts, FontSize start, std::span<const std::wstring> texts,
                    const CaptionRoom& room);

} // namespace windows::win32
