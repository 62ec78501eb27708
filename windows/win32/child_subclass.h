#pragma once

// A child control of one of the program's windows, subclassed through its window procedure.
// Every child has one: it answers a screen reader's request for the control's accessible
// object with the row's name and description (control_accessible), and hands every other
// message to its handler, when it has one, which calls the control's own procedure for what
// it leaves to the control.
//
// Not the common controls' SetWindowSubclass: that looks its chain up in a window property on
// every message the control gets, and on Wine each lookup is a round trip to the window
// server, some 45 µs per message and subclass, which made the first paint of Form1's 61
// children tens of milliseconds slower.

#include "windows/layout_table.h"

#include <windows.h>

namespace windows::win32 {

class ChildSubclass {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual LRESULT handle(ChildSubclass& child, UINT message, WPARAM wParam,
                               LPARAM lParam) = 0;
    };

    // From now on child's messages come here first; row outlives this.
    ChildSubclass(HWND child, const ControlSpec& row);
    ~ChildSubclass();
    ChildSubclass(const ChildSubclass&) = delete;
    ChildSubclass& operator=(const ChildSubclass&) = delete;

    // Null once the control is gone.
    HWND hwnd() const { return m_hwnd; }
    // One handler at a time; none hands every message to the control.
    void setHandler(Handler* handler) { m_handler = handler; }

    // The control's own procedure.
    LRESULT original(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK procedure(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // The control's own procedure back, as before the subclass.
    void detach();

    HWND m_hwnd;
    const ControlSpec& m_row;
    WNDPROC m_original;
    Handler* m_handler = nullptr;
};

} // namespace windows::win32
