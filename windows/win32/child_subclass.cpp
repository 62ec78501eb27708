#include "child_subclass.h"

#include "failure_barrier.h"

#include <algorithm>
#include <vector>

namespace windows::win32 {

namespace {

// Every live subclass, for its procedure to find by HWND. Not in the control's GWLP_USERDATA:
// on Wine each write of that is a round trip to the wine server, 80 µs or so a child, where
// looking through a few dozen pointers costs next to nothing. The program's windows all live
// on one thread.
std::vector<ChildSubclass*> g_subclasses;

} // namespace

ChildSubclass::ChildSubclass(HWND child, const ControlSpec& row)
    : m_hwnd(child), m_row(row),
      m_original(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(child, GWLP_WNDPROC))) {
    // The object first: the new procedure finds it on the first message it gets.
    g_subclasses.push_back(this);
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
    std::erase(g_subclasses, this);
    m_hwnd = nullptr;
}

LRESULT CALLBACK ChildSubclass::procedure(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found =
        std::find_if(g_subclasses.begin(), g_subclasses.end(),
                     [child](const ChildSubclass* one) { return one->m_hwnd == child; });
    ChildSubclass* const self = found != g_subclasses.end() ? *found : nullptr;
    if (self == nullptr)
        return ::DefWindowProcW(child, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const WNDPROC original = self->m_original;
        self->detach();
        return ::CallWindowProcW(original, child, message, wParam, lParam);
    }
    return guarded(
        [&] { return self->dispatch(0, message, wParam, lParam); },
        [&] { return ::CallWindowProcW(self->m_original, child, message, wParam, lParam); });
}

LRESULT ChildSubclass::dispatch(std::size_t first, UINT message, WPARAM wParam, LPARAM lParam) {
    for (std::size_t stage = first; stage < m_handlers.size(); ++stage) {
        if (m_handlers[stage] != nullptr)
            return m_handlers[stage]->handle(*this, static_cast<Stage>(stage), message, wParam,
                                             lParam);
    }
    return ::CallWindowProcW(m_original, m_hwnd, message, wParam, lParam);
}

} // namespace windows::win32
