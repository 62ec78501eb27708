#pragma once

// What a screen reader hears of a control on Windows, as option_accessible does for the Qt
// program, from the same table rows, through Microsoft Active Accessibility (and so through
// UI Automation's bridge to it, which Narrator uses). Every child's Accessibility stage
// answers WM_GETOBJECT for its client with an object of the program's own:
// - name and description: the row's (an option its colour and its band's heading, a result its
//   figure and what it is, an ohm sign "ohmios", the About picture what it shows);
// - role by the row's kind: radio button, push button, static text or graphic;
// - state from the control as it stands: checked, unavailable, invisible, focused, and
//   focusable while it can take the focus;
// - default action: an option's or a button's press is posted to its window as the click the
//   control itself would send, so it takes the one path of every click and runs nothing
//   behind an open box.
// Where, how big and who its neighbours are stay those of the system's own object of the
// control, which the object wraps. Once the control's window is destroyed, an object a client
// still holds answers every call with CO_E_OBJNOTCONNECTED and does nothing. oleacc is loaded
// from System32 when a client first asks.

#include "child_subclass.h"

#include <string_view>

namespace windows::win32 {

class ControlAccessibility final : public ChildSubclass::Handler {
public:
    // Hooks child's Accessibility stage; this outlives child's subclass.
    void add(ChildSubclass& child) { child.hook(ChildSubclass::Stage::Accessibility, *this); }

private:
    LRESULT handle(ChildSubclass& child, ChildSubclass::Stage stage, UINT message, WPARAM wParam,
                   LPARAM lParam) override;
};

// What clients read as control's description from now on, in place of its row's, and told
// to them as a change; an empty one gives the row's back.
void describeControl(HWND control, std::string_view description);

} // namespace windows::win32
