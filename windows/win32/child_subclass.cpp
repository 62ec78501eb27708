#include "child_subclass.h"

#include "control_accessible.h"
#include "program_failure.h"

namespace windows::win32 {

ChildSubclass::ChildSubclass(HWND child, const ControlSpec& row)
    : m_hwnd(child), m_row(row),
      m_original(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(child, GWLP_WNDPROC))) {
    // The object first: the new procedure finds it on the first message it gets.
    ::SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
}

ChildSubclass::~ChildSubclass() {
    // Only when the window that made the control failed to be made: otherwise the control
    // has gone before its window's object does.
    if (m_hwnd != nullptr)
        detach();
}

void ChildSubclass::detach() {
    ::SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
    m_hwnd = nullptr;
}

LRESULT ChildSubclass::original(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(m_original, m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ChildSubclass::procedure(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ChildSubclass*>(::GetWindowLongPtrW(child, GWLP_USERDATA));
    if (self == nullptr)
        return ::DefWindowProcW(child, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const WNDPROC original = self->m_original;
        self->detach();
        return ::CallWindowProcW(original, child, message, wParam, lParam);
    }
    return guarded([&] { return self->dispatch(message, wParam, lParam); },
                   [&] { return self->original(message, wParam, lParam); });
}

LRESULT ChildSubclass::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (asksForAccessible(message, lParam)) {
        if (const auto answer = answerGetObject(m_hwnd, wParam, m_row))
            return *answer;
        return original(message, wParam, lParam);
    }
    if (m_handler != nullptr)
        return m_handler->handle(*this, message, wParam, lParam);
    return original(message, wParam, lParam);
}

} // namespace windows::win32
