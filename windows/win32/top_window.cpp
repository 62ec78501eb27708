#include "top_window.h"

#include "failure_barrier.h"
#include "scoped_handles.h"
#include "win32_message_box.h"
#include "win32_text.h"

#include <vector>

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

TopWindow::TopWindow(LoadedWindows& windows, std::span<const ControlSpec> table,
                     std::span<const std::string_view> tabOrder, TwipsSize clientSize)
    : m_windows(windows), m_controls(table, tabOrder), m_clientSize(clientSize),
      m_scale(Scale::ofNewWindow()) {}

TopWindow::~TopWindow() {
    if (m_hwnd == nullptr)
        return;
    // Only when a constructor failed: a loaded window is deleted once its HWND is gone. What
    // the HWND still receives goes to no object.
    const HWND window = m_hwnd;
    unlink();
    ::DestroyWindow(window);
}

void TopWindow::createWindow(const wchar_t* className, std::string_view caption) {
    // Made at its size and place for the DPI that a new window gets: each move of a top-level
    // window is a round of messages, and on Wine one of the X server's too. Only a window
    // that the system gives another DPI is moved once more.
    const Scale expected = m_scale;
    const Frame frame = frameAt(expected);
    ::CreateWindowExW(kExStyle, className, toWide(caption).c_str(), kStyle, frame.place.x,
                      frame.place.y, frame.size.cx, frame.size.cy, m_windows.owner(), nullptr,
                      m_windows.instance(), this);
    if (m_hwnd == nullptr)
        throw SystemRefused("no se pudo crear la ventana " + std::string(caption));
    m_scale = Scale::of(m_hwnd);
    std::vector<ControlStart> starts;
    for (std::size_t row = 0; row < m_controls.table().size(); ++row)
        starts.push_back(startOf(row));
    m_controls.create(m_hwnd, m_scale, starts);
    if (m_scale.dpi() != expected.dpi()) {
        const Frame scaled = frameAt(m_scale);
        ::SetWindowPos(m_hwnd, nullptr, scaled.place.x, scaled.place.y, scaled.size.cx,
                       scaled.size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

TopWindow::Frame TopWindow::frameAt(const Scale& scale) const {
    const SIZE size = scale.windowSize(m_clientSize, kStyle, kExStyle);
    return {placeFor(size, scale), size};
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

    ++self->m_messagesRunning;
    const LRESULT result =
        guarded([&] { return self->handle(message, wParam, lParam); },
                [&] { return ::DefWindowProcW(window, message, wParam, lParam); });
    // The last use of self: once unloaded, it goes with the last of its messages.
    if (--self->m_messagesRunning == 0 && self->m_hwnd == nullptr)
        self->m_windows.release(*self);
    return result;
}

void TopWindow::unlink() {
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
    m_hwnd = nullptr;
}

LRESULT TopWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto answer = keepBoxInFront(m_hwnd, message, wParam, lParam))
        return *answer;
    switch (message) {
    case WM_NCDESTROY: {
        const LRESULT result = ::DefWindowProcW(m_hwnd, message, wParam, lParam);
        unlink();
        m_windows.unloaded(*this);
        return result;
    }
    case WM_COMMAND:
        command(wParam, lParam);
        return 0;
    case WM_PAINT:
        paint();
        return 0;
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
            Scale(static_cast<UINT>(wParam)).windowSize(m_clientSize, kStyle, kExStyle);
        return TRUE;
    case WM_DPICHANGED:
        dpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        // Never while a box is open: the box runs inside this window's code.
        if (mayClose())
            ::DestroyWindow(m_hwnd);
        return 0;
    default:
        return onMessage(message, wParam, lParam);
    }
}

void TopWindow::command(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return;
    const WORD id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL) {
        dialogKey(id);
        return;
    }
    // By its ID, which is its row. BM_CLICK makes even a disabled or hidden button report a
    // click, and such a click is nobody's.
    const auto from = reinterpret_cast<HWND>(lParam);
    if (const auto row = m_controls.rowOfId(id, from); row && isOnOffer(from))
        clicked(*row);
}

ControlStart TopWindow::startOf(std::size_t row) const {
    return tableStart(m_controls.table()[row]);
}

LRESULT TopWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
}

void TopWindow::paint() {
    const PaintDc dc(m_hwnd);
    m_controls.paintLines(dc.get(), m_scale);
}

void TopWindow::restoreFocus() {
    const bool lastStillThere = m_lastFocus != nullptr && ::IsWindow(m_lastFocus) &&
                                ::IsChild(m_hwnd, m_lastFocus) && isOnOffer(m_lastFocus);
    const HWND target = lastStillThere ? m_lastFocus : firstFocus();
    if (target != nullptr)
        ::SetFocus(target);
}

void TopWindow::dpiChanged(UINT dpi, const RECT& suggested) {
    m_scale = Scale(dpi);
    m_controls.place(m_scale);
    ::SetWindowPos(m_hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    scaleChanged();
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
}

} // namespace windows::win32
