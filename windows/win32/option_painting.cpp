/*
 * Paints an option in layers, each over the one before: background, radio mark, caption, then the
 * focus rectangle. Everything shown is read from the live window at the start of each paint and
 * nothing is kept between paints, so a change of state appears only when the option is painted
 * again. Lengths are written for 96 DPI and scaled by the window's own DPI.
 */
#include "option_painting.h"

#include "control_ids.h"
#include "dpi.h"
#include "win32_text.h"
#include "windows/form1_layout.h"

namespace windows::win32 {

namespace {

// The classic radio mark is 13 pixels across at 96 DPI, with about a third of that as the
// gap before the caption.
constexpr int kMarkAt96 = 13;
constexpr int kGapAt96 = 4;

// MulDiv rounds to the nearest pixel instead of truncating: at 144 DPI the 13 of the mark gives
// 19.5, so 20.
int at(int pixelsAt96, UINT dpi) {
    return ::MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

COLORREF toColorRef(reader::Rgb rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

struct OptionState {
    reader::OptionId id;
    bool checked;
    bool enabled;
    bool focusCue;
    UINT dpi;
};

OptionState stateOf(HWND option) {
    // The control id carries the table row, so option must be one of the table's option rows; the
    // id is not checked here.
    const auto row = static_cast<std::size_t>(::GetDlgCtrlID(option) - kFirstControlId);
    const bool focused = ::GetFocus() == option;
    // Windows hides focus cues until the keyboard is used, so having the focus is not enough to
    // show the rectangle.
    const auto uiState = static_cast<UINT>(::SendMessageW(option, WM_QUERYUISTATE, 0, 0));
    return {row - form1::kFirstOptionRow, ::SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED,
            ::IsWindowEnabled(option) != 0, focused && (uiState & UISF_HIDEFOCUS) == 0,
            windowDpi(option)};
}

// A ring in the shadow colour around a well that is white while the option can be chosen,
// and the dot of the mark in the text colour of the well.
void paintMark(HDC dc, RECT client, const OptionState& state) {
    const int size = at(kMarkAt96, state.dpi);
    const int top = client.top + (client.bottom - client.top - size) / 2;
    const RECT mark{client.left, top, client.left + size, top + size};

    const HPEN ring = ::CreatePen(PS_SOLID, at(1, state.dpi), ::GetSysColor(COLOR_BTNSHADOW));
    // The old pen goes back before ring is deleted, as GDI does not delete a selected pen; the
    // system colour brushes are not ours to delete.
    const HGDIOBJ oldPen = ::SelectObject(dc, ring);
    const HGDIOBJ oldBrush =
        ::SelectObject(dc, ::GetSysColorBrush(state.enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    ::Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
    if (state.checked) {
        // A 13 pixel mark gets an inset of 4 and a dot of 5. Without a pen GDI draws an ellipse
        // one pixel short at the right and bottom, hence the + 1 there.
        const int inset = size * 4 / 13;
        const int dotColour = state.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
        ::SelectObject(dc, ::GetStockObject(NULL_PEN));
        ::SelectObject(dc, ::GetSysColorBrush(dotColour));
        ::Ellipse(dc, mark.left + inset, mark.top + inset, mark.right - inset + 1,
                  mark.bottom - inset + 1);
    }
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(ring);
}

} // namespace

RECT optionTextRect(RECT client, UINT dpi) {
    client.left += at(kMarkAt96 + kGapAt96, dpi);
    return client;
}

void paintOption(HWND option, HDC dc, RECT client) {
    const OptionState state = stateOf(option);
    const form1::OptionLook look = form1::optionLook(state.id);

    const HBRUSH background = ::CreateSolidBrush(toColorRef(look.background));
    ::FillRect(dc, &client, background);
    ::DeleteObject(background);
    paintMark(dc, client, state);

    const reader::Rgb text = state.enabled ? look.text : form1::dimmed(look.text, look.background);
    const std::wstring caption = windowText(option);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(option, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = ::SelectObject(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, toColorRef(text));
    RECT textRect = optionTextRect(client, state.dpi);
    ::DrawTextW(dc, caption.c_str(), -1, &textRect, kOptionTextFormat);

    if (state.focusCue) {
        // Around the caption as it is drawn, a pixel clear of it, inside the option.
        RECT extent = textRect;
        ::DrawTextW(dc, caption.c_str(), -1, &extent, kOptionTextFormat | DT_CALCRECT);
        // DT_CALCRECT draws nothing and leaves the top where it was, ignoring DT_VCENTER, so the
        // centring is repeated by hand: a 15 pixel line in a height of 25 starts 5 down.
        const int lineHeight = extent.bottom - extent.top;
        const int lineTop = textRect.top + (textRect.bottom - textRect.top - lineHeight) / 2;
        // The extra pixel on the left comes out of the gap after the mark; a long caption would
        // reach past the option, so the rectangle is cut to client.
        RECT focus{extent.left - 1, lineTop - 1, extent.right + 1, lineTop + lineHeight + 1};
        ::IntersectRect(&focus, &focus, &client);
        ::SetTextColor(dc, RGB(0, 0, 0));
        ::SetBkColor(dc, RGB(255, 255, 255));
        ::DrawFocusRect(dc, &focus);
    }
    ::SelectObject(dc, oldFont);
}

} // namespace windows::win32
