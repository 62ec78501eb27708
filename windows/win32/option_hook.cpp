#include "option_hook.h"

namespace windows::win32 {

bool OptionHook::pressed(HWND option, LPARAM point) const {
    RECT client{};
    ::GetClientRect(option, &client);
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    return m_pressed && ::PtInRect(&client, at) != 0;
}

OptionHook::~OptionHook() {
    if (m_option != nullptr)
        m_option->unhook(ChildSubclass::Stage::Behaviour);
}

void OptionHook::attach(ChildSubclass& option, std::size_t row, form1::Controller& controller) {
    m_option = &option;
    m_row = row;
    m_controller = &controller;
    option.hook(ChildSubclass::Stage::Behaviour, *this);
}

LRESULT OptionHook::handle(ChildSubclass& option, ChildSubclass::Stage stage, UINT message,
                           WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // The arrows come to the option, not to the dialog manager's radio-group walk.
        return option.passOn(stage, message, wParam, lParam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            m_controller->arrowKey(m_row, false);
            return 0;
        case VK_DOWN:
        case VK_RIGHT:
            m_controller->arrowKey(m_row, true);
            return 0;
        default:
            break;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Held, without the focus the button would take. The window still comes active, as
        // the button's focus would make it (where no window manager does it for a click).
        const HWND window = ::GetAncestor(option.hwnd(), GA_ROOT);
        if (::GetActiveWindow() != window)
            ::SetActiveWindow(window);
        m_pressed = true;
        ::SetCapture(option.hwnd());
        return 0;
    }
    case WM_LBUTTONUP:
        if (m_pressed) {
            const bool onIt = pressed(option.hwnd(), lParam);
            m_pressed = false;
            ::ReleaseCapture();
            if (onIt)
                m_controller->clicked(m_row, form1::Controller::ClickFocus::Taken);
        }
        return 0;
    case WM_CAPTURECHANGED:
        m_pressed = false;
        break;
    case WM_SETFOCUS: {
        m_takingFocus = true;
        const LRESULT result = option.passOn(stage, message, wParam, lParam);
        m_takingFocus = false;
        return result;
    }
    case BM_SETCHECK: {
        // A radio button drops its tab stop when it is unchecked, as if it were one of a
        // group that Tab enters at its checked member; every option is a stop of its own.
        const LRESULT result = option.passOn(stage, message, wParam, lParam);
        const LONG_PTR style = ::GetWindowLongPtrW(option.hwnd(), GWL_STYLE);
        if ((style & WS_TABSTOP) == 0)
            ::SetWindowLongPtrW(option.hwnd(), GWL_STYLE, style | WS_TABSTOP);
        return result;
    }
    default:
        break;
    }
    return option.passOn(stage, message, wParam, lParam);
}

} // namespace windows::win32
