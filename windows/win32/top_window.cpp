#include "top_window.h"

#include "dpi.h"
#include "message_boxes.h"
#include "win32_text.h"

#include <stdexcept>

namespace windows::win32 {

namespace {

// A caption and a close box, no minimise or maximise box and no sizing border, and the
// dialog frame that also leaves a window without an icon of its own iconless.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

} // namespace

bool isOnOffer(HWND child) {
    // By the child's own style: while the window is still hidden, IsWindowVisible says no
    // for every child.
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

TopWindow::TopWindow(LoadedWindows& windows, TwipsSize clientSize)
    : m_windows(windows), m_clientSize(clientSize) {}

void TopWindow::createWindow(const wchar_t* className, std::string_view caption) {
    ::CreateWindowExW(kExStyle, className, toWide(caption).c_str(), kStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_windows.owner(), nullptr,
                      m_windows.instance(), this);
    if (m_hwnd == nullptr)
        throw std::runtime_error("the window could not be created");
}

UINT TopWindow::sizeForDpi() {
    const UINT dpi = windowDpi(m_hwnd);
    layOut(dpi);
    const SIZE size = windowSizeFor(m_clientSize, kStyle, kExStyle, dpi);
    ::SetWindowPos(m_hwnd, nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return dpi;
}

void TopWindow::bringToFront() {
    ::ShowWindow(m_hwnd, SW_SHOW);
    ::SetForegroundWindow(m_hwnd);
}

LRESULT CALLBACK TopWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TopWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TopWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return ::DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
        const LRESULT result = ::DefWindowProcW(window, message, wParam, lParam);
        // The last use of self: this deletes it.
        self->m_windows.unloaded(*self);
        return result;
    }
    return self->handle(message, wParam, lParam);
}

LRESULT TopWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // As a dialog does: the focus leaves with the window and comes back to where it was.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = ::GetFocus();
            if (focused != nullptr && ::IsChild(m_hwnd, focused))
                m_lastFocus = focused;
        } else {
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_GETDPISCALEDSIZE:
        // The size the window will have at the new DPI, so that the rectangle WM_DPICHANGED
        // suggests holds the client area of the table exactly.
        *reinterpret_cast<SIZE*>(lParam) =
            windowSizeFor(m_clientSize, kStyle, kExStyle, static_cast<UINT>(wParam));
        return TRUE;
    case WM_DPICHANGED:
        dpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        // Never while a box is open: the box runs inside this window's code.
        if (!messageBoxOpen())
            onClose();
        return 0;
    default:
        return onMessage(message, wParam, lParam);
    }
}

LRESULT TopWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
}

void TopWindow::restoreFocus() {
    const bool lastStillThere = m_lastFocus != nullptr && ::IsWindow(m_lastFocus) &&
                                ::IsChild(m_hwnd, m_lastFocus) && isOnOffer(m_lastFocus);
    const HWND target = lastStillThere ? m_lastFocus : firstFocus();
    if (target != nullptr)
        ::SetFocus(target);
}

void TopWindow::dpiChanged(UINT dpi, const RECT& suggested) {
    layOut(dpi);
    ::SetWindowPos(m_hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
}

} // namespace windows::win32
