#include "option_button.h"

#include "control_ids.h"
#include "win32_text.h"
#include "win32_twips.h"
#include "windows/form1_layout.h"

#include <commctrl.h>

namespace windows::win32 {

namespace {

// The classic radio mark is 13 pixels across at 96 DPI, with about a third of that as the
// gap before the caption.
constexpr int kMarkAt96 = 13;
constexpr int kGapAt96 = 4;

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
    const auto row = static_cast<std::size_t>(::GetDlgCtrlID(option) - kFirstControlId);
    const bool focused = ::GetFocus() == option;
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
    const HGDIOBJ oldPen = ::SelectObject(dc, ring);
    const HGDIOBJ oldBrush =
        ::SelectObject(dc, ::GetSysColorBrush(state.enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    ::Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
    if (state.checked) {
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

// The messages after which a button of the common controls before 6 has drawn itself
// directly, outside WM_PAINT, in its own colours: the hook paints over them at once.
bool buttonDrewItself(UINT message) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
    case BM_SETSTATE:
        return true;
    default:
        return false;
    }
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
        const int lineHeight = extent.bottom - extent.top;
        const int lineTop = textRect.top + (textRect.bottom - textRect.top - lineHeight) / 2;
        RECT focus{extent.left - 1, lineTop - 1, extent.right + 1, lineTop + lineHeight + 1};
        ::IntersectRect(&focus, &focus, &client);
        ::SetTextColor(dc, RGB(0, 0, 0));
        ::SetBkColor(dc, RGB(255, 255, 255));
        ::DrawFocusRect(dc, &focus);
    }
    ::SelectObject(dc, oldFont);
}

OptionHook::~OptionHook() {
    if (m_option != nullptr)
        m_option->setHandler(nullptr);
}

void OptionHook::attach(ChildSubclass& option, OptionFocusStepper& stepper) {
    m_option = &option;
    m_stepper = &stepper;
    option.setHandler(this);
}

LRESULT OptionHook::repaintAfter(ChildSubclass& option, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
    const LRESULT result = option.original(message, wParam, lParam);
    if (m_painting == Painting::ByHook)
        ::RedrawWindow(option.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return result;
}

LRESULT OptionHook::handle(ChildSubclass& option, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // The arrows come to the option, not to the dialog manager's radio-group walk.
        return option.original(message, wParam, lParam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            m_stepper->stepOptionFocus(option.hwnd(), false);
            return 0;
        case VK_DOWN:
        case VK_RIGHT:
            m_stepper->stepOptionFocus(option.hwnd(), true);
            return 0;
        default:
            break;
        }
        break;
    case WM_SETFOCUS: {
        m_takingFocus = true;
        const LRESULT result = repaintAfter(option, message, wParam, lParam);
        m_takingFocus = false;
        return result;
    }
    case BM_SETCHECK: {
        // A radio button drops its tab stop when it is unchecked, as if it were one of a
        // group that Tab enters at its checked member; every option is a stop of its own.
        const LRESULT result = repaintAfter(option, message, wParam, lParam);
        const LONG_PTR style = ::GetWindowLongPtrW(option.hwnd(), GWL_STYLE);
        if ((style & WS_TABSTOP) == 0)
            ::SetWindowLongPtrW(option.hwnd(), GWL_STYLE, style | WS_TABSTOP);
        return result;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
    case WM_ERASEBKGND:
        return paint(option, message, wParam, lParam);
    default:
        break;
    }
    if (buttonDrewItself(message))
        return repaintAfter(option, message, wParam, lParam);
    return option.original(message, wParam, lParam);
}

LRESULT OptionHook::paint(ChildSubclass& option, UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_painting == Painting::NotYetSeen && message == WM_PAINT) {
        // The first paint tells which way this button goes: with NM_CUSTOMDRAW the window
        // has painted it already; without, the hook paints it from now on.
        m_customDrawSeen = false;
        const LRESULT result = option.original(message, wParam, lParam);
        m_painting = m_customDrawSeen ? Painting::ByCustomDraw : Painting::ByHook;
        if (m_painting == Painting::ByHook)
            ::InvalidateRect(option.hwnd(), nullptr, FALSE);
        return result;
    }
    if (m_painting != Painting::ByHook)
        return option.original(message, wParam, lParam);
    RECT client{};
    ::GetClientRect(option.hwnd(), &client);
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // paintOption fills the whole face
    case WM_PRINTCLIENT:
        paintOption(option.hwnd(), reinterpret_cast<HDC>(wParam), client);
        return 0;
    default: {
        PAINTSTRUCT paint{};
        const HDC dc = ::BeginPaint(option.hwnd(), &paint);
        paintOption(option.hwnd(), dc, client);
        ::EndPaint(option.hwnd(), &paint);
        return 0;
    }
    }
}

} // namespace windows::win32
