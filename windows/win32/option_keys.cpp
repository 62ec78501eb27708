#include "option_keys.h"

#include "option_painting.h"

#include <commctrl.h>

namespace windows::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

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

void OptionHook::attach(HWND option, OptionFocusStepper& stepper) {
    m_stepper = &stepper;
    ::SetWindowSubclass(option, subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK OptionHook::subclassProc(HWND option, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(option, subclassProc, kSubclassId);
        return ::DefSubclassProc(option, message, wParam, lParam);
    }
    return reinterpret_cast<OptionHook*>(self)->handle(option, message, wParam, lParam);
}

LRESULT OptionHook::handle(HWND option, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // The arrows come to the option, not to the dialog manager's radio-group walk.
        return ::DefSubclassProc(option, message, wParam, lParam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            m_stepper->stepOptionFocus(option, false);
            return 0;
        case VK_DOWN:
        case VK_RIGHT:
            m_stepper->stepOptionFocus(option, true);
            return 0;
        default:
            break;
        }
        break;
    case WM_SETFOCUS: {
        m_takingFocus = true;
        const LRESULT result = ::DefSubclassProc(option, message, wParam, lParam);
        m_takingFocus = false;
        if (m_painting == Painting::ByHook)
            ::RedrawWindow(option, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return result;
    }
    case BM_SETCHECK: {
        // A radio button drops its tab stop when it is unchecked, as if it were one of a
        // group that Tab enters at its checked member; every option is a stop of its own.
        const LRESULT result = ::DefSubclassProc(option, message, wParam, lParam);
        const LONG_PTR style = ::GetWindowLongPtrW(option, GWL_STYLE);
        if ((style & WS_TABSTOP) == 0)
            ::SetWindowLongPtrW(option, GWL_STYLE, style | WS_TABSTOP);
        if (m_painting == Painting::ByHook)
            ::RedrawWindow(option, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return result;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
    case WM_ERASEBKGND:
        return paint(option, message, wParam, lParam);
    default:
        break;
    }
    const LRESULT result = ::DefSubclassProc(option, message, wParam, lParam);
    if (m_painting == Painting::ByHook && buttonDrewItself(message))
        ::RedrawWindow(option, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return result;
}

LRESULT OptionHook::paint(HWND option, UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_painting == Painting::NotYetSeen && message == WM_PAINT) {
        // The first paint tells which way this button goes: with NM_CUSTOMDRAW the window
        // has painted it already; without, the hook paints it from now on.
        m_customDrawSeen = false;
        const LRESULT result = ::DefSubclassProc(option, message, wParam, lParam);
        m_painting = m_customDrawSeen ? Painting::ByCustomDraw : Painting::ByHook;
        if (m_painting == Painting::ByHook)
            ::InvalidateRect(option, nullptr, FALSE);
        return result;
    }
    if (m_painting != Painting::ByHook)
        return ::DefSubclassProc(option, message, wParam, lParam);
    RECT client{};
    ::GetClientRect(option, &client);
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // paintOption fills the whole face
    case WM_PRINTCLIENT:
        paintOption(option, reinterpret_cast<HDC>(wParam), client);
        return 0;
    default: {
        PAINTSTRUCT paint{};
        const HDC dc = ::BeginPaint(option, &paint);
        paintOption(option, dc, client);
        ::EndPaint(option, &paint);
        return 0;
    }
    }
}

} // namespace windows::win32
