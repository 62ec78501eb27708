#pragma once

// A child control of one of the program's windows, subclassed through its window procedure.
// Every child has one. Its messages pass through the handlers hooked into it, one per stage
// and always in the order of Stage, then reach the control's own procedure:
//   1. Accessibility: a screen reader's request for the control's object (control_accessible);
//   2. ToolTip: the tooltip's look at the mouse messages (tool_tips);
//   3. Behaviour: what the window does with the control (an option's keys, focus and checks).
// A handler hands a message on with passOn(), or answers it itself.
//
// Not the common controls' SetWindowSubclass: that looks its chain up in a window property on
// every message the control gets, and on Wine each lookup is a round trip to the window
// server, some 45 µs per message and subclass, which made the first paint of Form1's 61
// children tens of milliseconds slower.

#include "windows/layout_table.h"

#include <array>
#include <cstddef>
#include <windows.h>

namespace windows::win32 {

class ChildSubclass {
public:
    enum class Stage { Accessibility, ToolTip, Behaviour };

    class Handler {
    public:
        virtual ~Handler() = default;
        // stage: the stage this handler is hooked at, for passOn().
        virtual LRESULT handle(ChildSubclass& child, Stage stage, UINT message, WPARAM wParam,
                               LPARAM lParam) = 0;
    };

    // From now on child's messages come here first; row outlives this.
    ChildSubclass(HWND child, const ControlSpec& row);
    ~ChildSubclass();
    ChildSubclass(const ChildSubclass&) = delete;
    ChildSubclass& operator=(const ChildSubclass&) = delete;

    // Null once the control is gone.
    HWND hwnd() const { return m_hwnd; }
    const ControlSpec& row() const { return m_row; }

    // The handler of a stage; it outlives this, or is unhooked before it goes.
    void hook(Stage stage, Handler& handler) { m_handlers[index(stage)] = &handler; }
    void unhook(Stage stage) { m_handlers[index(stage)] = nullptr; }

    // What the stages after from, and last the control's own procedure, make of message.
    LRESULT passOn(Stage from, UINT message, WPARAM wParam, LPARAM lParam) {
        return dispatch(index(from) + 1, message, wParam, lParam);
    }

private:
    static constexpr std::size_t index(Stage stage) { return static_cast<std::size_t>(stage); }
    static LRESULT CALLBACK procedure(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(std::size_t first, UINT message, WPARAM wParam, LPARAM lParam);
    // The control's own procedure back, as before the subclass.
    void detach();

    HWND m_hwnd;
    const ControlSpec& m_row;
    WNDPROC m_original;
    std::array<Handler*, 3> m_handlers{};
};

} // namespace windows::win32
