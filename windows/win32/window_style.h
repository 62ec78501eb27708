#pragma once

// What both windows share in how they look on Win32: the face of the captions and the fonts
// made of it, and the toolkit's half of the fit step (windows/caption_fit.h): the room each
// kind of control lays its text out in, and DrawTextW's measure in exactly that room.
// - Face: "MS Shell Dlg 2" at 8 points, the face Windows gives its own dialogs (Tahoma, or
//   what the system maps that name to). A window keeps one WindowFonts for the Scale it is
//   laid out at and makes a new one when the DPI changes; the fonts live as long as the set.
// - Room: a label wraps its text over its whole client area, a button centres one line
//   inside its edges, an option puts one line after its mark.

#include "scoped_handles.h"
#include "win32_twips.h"
#include "windows/caption_fit.h"
#include "windows/layout_table.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace windows::win32 {

// A font as a caption asks for it: its size, its weight, and, for a caption the window's
// face cannot draw, another face and character set.
struct FontRequest {
    int hundredthsOfPoint;
    bool bold = false;
    std::wstring_view face{};
    BYTE charSet = DEFAULT_CHARSET;
    friend auto operator<=>(const FontRequest&, const FontRequest&) = default;
};

inline constexpr FontRequest kWindowFont{800};

class WindowFonts {
public:
    explicit WindowFonts(Scale scale) : m_scale(scale) {}
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    // Made on first use, then the same font for the same request; throws SystemRefused when
    // the system makes none.
    HFONT get(FontRequest request);

private:
    Scale m_scale;
    // A handful of sizes at the most: a list, searched from the front.
    std::vector<std::pair<FontRequest, Owned<HFONT>>> m_fonts;
};

// A caption as a control can draw it, and the font to draw it in. The window's face may
// lack the ohm sign (some Tahomas do): then it is drawn in the first face every Windows has
// that has it, and last in "Symbol", whose "W" in the symbol character set is the ohm sign.
struct DrawableCaption {
    FontRequest font;
    std::wstring text;
};
DrawableCaption drawableCaption(HDC dc, WindowFonts& fonts, FontRequest font,
                                std::wstring_view caption);

struct CaptionRoom {
    RECT rect;
    UINT format;
};

// How an option's caption sits beside its mark: one line, centred in the height.
inline constexpr UINT kOptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// The room in an option's client area that its caption is drawn in: what the mark and the gap
// after it leave.
RECT optionTextRect(RECT client, const Scale& scale);
// The radio mark's size across.
int optionMarkSize(const Scale& scale);

// The room of a control of this row's kind with this client size.
CaptionRoom captionRoom(const ControlSpec& control, SIZE client, const Scale& scale);

// The size text needs when laid out in room with font.
SIZE neededFor(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room);
// Whether text, laid out in room with font, needs no more than the room's width and height.
bool fitsRoom(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room);

// The measure of the shared fit step (windows/caption_fit.h) for a row: its caption as the
// control draws it, and its widest figure if it has one (a result label is empty in the
// table), in room with font.
Measured measureInRoom(HDC dc, HFONT font, std::wstring_view caption, std::wstring_view widest,
                       const CaptionRoom& room);

} // namespace windows::win32
