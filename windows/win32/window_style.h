#pragma once

// What both windows share in how they look on Win32: the face of the captions and the sizes
// it is made in, and the toolkit's half of the fit step (windows/caption_fit.h): the room
// each kind of control lays its text out in, and DrawTextW's measure in exactly that room.
// - Face: "MS Shell Dlg 2" at 8 points, the face Windows gives its own dialogs (Tahoma, or
//   what the system maps that name to). A window keeps one WindowFonts for the DPI it is
//   laid out at and makes a new one when the DPI changes; the fonts live as long as the set.
// - Room: a label wraps its text over its whole client area, a button centres one line
//   inside its edges, an option puts one line after its mark.
// - Check: checkCaptionFits() measures a window's captions as they end up, for the tests.

#include "windows/caption_fit.h"
#include "windows/layout_table.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace windows::win32 {

struct FontSize {
    int hundredthsOfPoint;
    bool bold = false;
    // Another face than the window's, for a caption the window's face cannot draw.
    std::wstring_view face{};
    BYTE charSet = DEFAULT_CHARSET;
    friend auto operator<=>(const FontSize&, const FontSize&) = default;
};

inline constexpr FontSize kWindowFontSize{800};

class WindowFonts {
public:
    explicit WindowFonts(UINT dpi) : m_dpi(dpi) {}
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;
    // Swapped rather than moved, so that the fonts still selected into the controls are
    // deleted only when the set that replaced them has been handed out.
    void swap(WindowFonts& other) noexcept {
        std::swap(m_dpi, other.m_dpi);
        m_fonts.swap(other.m_fonts);
    }

    UINT dpi() const { return m_dpi; }
    // Made on first use, then the same font for the same size; throws SystemRefused when
    // the system makes none.
    HFONT get(FontSize size);

private:
    UINT m_dpi;
    // A handful of sizes at the most: a list, searched from the front.
    std::vector<std::pair<FontSize, HFONT>> m_fonts;
};

// A caption as a control can draw it, and the font to draw it in. The window's face may
// lack the ohm sign (some Tahomas do): then it is drawn in the first face every Windows has
// that has it, and last in "Symbol", whose "W" in the symbol character set is the ohm sign.
struct DrawableCaption {
    FontSize size;
    std::wstring text;
};
DrawableCaption drawableCaption(HDC dc, WindowFonts& fonts, FontSize size,
                                std::wstring_view caption);

struct CaptionRoom {
    RECT rect;
    UINT format;
};

// The room of a control of this row's kind with this client size, at dpi.
CaptionRoom captionRoom(const ControlSpec& control, SIZE client, UINT dpi);

// Whether text, laid out in room with font, needs no more than the room's width and height.
bool fitsRoom(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room);

// The measure of the shared fit step (windows/caption_fit.h) for a row: its caption as the
// control draws it, and its widest figure if it has one (a result label is empty in the
// table), in room with font.
Measured measureInRoom(HDC dc, HFONT font, std::wstring_view caption, std::wstring_view widest,
                       const CaptionRoom& room);

// The screen's device context, for measuring, released when it goes.
class ScreenDc {
public:
    ScreenDc() : m_dc(::GetDC(nullptr)) {}
    ~ScreenDc() { ::ReleaseDC(nullptr, m_dc); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return m_dc; }

private:
    HDC m_dc;
};

// Whether every caption of a created Form1 or frmAbout fits its control, with the font each
// control has now: an in-process test calls it at any DPI, after any reading. It measures as
// the fit step does, so a failure means a caption that no size down to 6 points fits.
struct CaptionFit {
    std::string_view name; // the row of the window's table
    std::wstring caption;  // the control's text as it stands now
    bool captionFits;
    bool widestFits; // true for a row without a widest text
    int fontHeight;  // the lfHeight of the control's font, in pixels
    int lines;       // of the caption as the control breaks it
    bool fits() const { return captionFits && widestFits; }
};

// One entry for every label, button and option of window, a Form1 (class kForm1Class) or a
// frmAbout (kFrmAboutClass), in table order; empty for any other window.
std::vector<CaptionFit> checkCaptionFits(HWND window);

} // namespace windows::win32
