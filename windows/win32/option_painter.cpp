/*
 * Paints one option from back to front, each layer over the last: swatch, edge, mark, plate,
 * caption, focus rectangle. Checked, enabled and focus state is read from the window once per
 * call, and nothing is kept between calls.
 */
#include "option_painter.h"

#include "scoped_handles.h"
#include "system_scheme.h"
#include "win32_text.h"
#include "window_style.h"

#include <commctrl.h>

namespace windows::win32 {

namespace {

COLORREF toColorRef(reader::Rgb rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

struct OptionState {
    bool checked;
    bool enabled;
    bool focusCue;
};

// The cue needs both the focus and a UI state that does not hide it: Windows can keep
// UISF_HIDEFOCUS set until the keyboard is used.
OptionState stateOf(HWND option) {
    const bool focused = ::GetFocus() == option;
    const auto uiState = static_cast<UINT>(::SendMessageW(option, WM_QUERYUISTATE, 0, 0));
    return {::SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED,
            ::IsWindowEnabled(option) != 0, focused && (uiState & UISF_HIDEFOCUS) == 0};
}

// A ring in the shadow colour around a well that is white while the option can be chosen,
// and the dot of the mark in the text colour of the well.
void paintMark(HDC dc, RECT client, const OptionState& state, const Scale& scale) {
    const int size = optionMarkSize(scale);
    const int top = client.top + (client.bottom - client.top - size) / 2;
    const RECT mark{client.left, top, client.left + size, top + size};

    // Declared before pen, so destroyed after it: the DC gets its old pen back before this one is
    // deleted.
    const Owned<HPEN> ring(
        ::CreatePen(PS_SOLID, scale.fromPixelsAt96(1), ::GetSysColor(COLOR_BTNSHADOW)));
    const Selected pen(dc, ring.get());
    const Selected well(dc, ::GetSysColorBrush(state.enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    ::Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
    if (state.checked) {
        // At size 13 the inset is 4, which leaves a dot 5 pixels wide. The 1 added to right and
        // bottom makes up for the pixel an ellipse loses under NULL_PEN.
        const int inset = size * 4 / 13;
        const int dotColour = state.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
        const Selected noPen(dc, ::GetStockObject(NULL_PEN));
        const Selected dot(dc, ::GetSysColorBrush(dotColour));
        ::Ellipse(dc, mark.left + inset, mark.top + inset, mark.right - inset + 1,
                  mark.bottom - inset + 1);
    }
}

} // namespace

void paintOption(HWND option, const form1::OptionFace& face, HDC dc, RECT client,
                 const Scale& scale) {
    const OptionState state = stateOf(option);
    {
        const Owned<HBRUSH> swatch(::CreateSolidBrush(toColorRef(face.swatch)));
        ::FillRect(dc, &client, swatch.get());
    }
    if (form1::needsEdge(face.swatch, systemColour(COLOR_BTNFACE)))
        ::FrameRect(dc, &client, ::GetSysColorBrush(COLOR_BTNTEXT));
    paintMark(dc, client, state, scale);

    const std::wstring caption = windowText(option);
    const Selected font(dc, reinterpret_cast<HFONT>(::SendMessageW(option, WM_GETFONT, 0, 0)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, toColorRef(face.caption));
    RECT textRect = optionTextRect(client, scale);
    // The caption as it is drawn, and a pixel clear of it, inside the option.
    RECT extent = textRect;
    ::DrawTextW(dc, caption.c_str(), -1, &extent, kOptionTextFormat | DT_CALCRECT);
    const int lineHeight = extent.bottom - extent.top;
    // The measured extent supplies only the height; the centring is worked out here. A 14-pixel
    // line in a 20-pixel rectangle starts 3 down, so around spans 2 to 18.
    const int lineTop = textRect.top + (textRect.bottom - textRect.top - lineHeight) / 2;
    RECT around{extent.left - 1, lineTop - 1, extent.right + 1, lineTop + lineHeight + 1};
    ::IntersectRect(&around, &around, &client);
    if (face.plate) {
        const Owned<HBRUSH> plate(::CreateSolidBrush(toColorRef(*face.plate)));
        ::FillRect(dc, &around, plate.get());
    }
    ::DrawTextW(dc, caption.c_str(), -1, &textRect, kOptionTextFormat);

    // Drawn last, because DrawFocusRect XORs its pixels onto what is there: a second call without
    // the fills above would erase it.
    if (state.focusCue) {
        RECT focus = around;
        ::SetTextColor(dc, RGB(0, 0, 0));
        ::SetBkColor(dc, RGB(255, 255, 255));
        ::DrawFocusRect(dc, &focus);
    }
}

} // namespace windows::win32
