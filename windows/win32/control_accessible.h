#pragma once

// What a screen reader hears of a control on Windows, as option_accessible does for the Qt
// program: the names and descriptions the Qt program gives AT-SPI, from the same table rows.
// Each child (through its ChildSubclass) answers WM_GETOBJECT for its client with the
// system's own accessible object of that control (so the role, the checked state, the default
// action and the place stay those of the real BUTTON or STATIC) wrapped so that its name and
// description are the row's: an option its colour and its band's heading, a result its figure and
// what it is, an ohm sign "ohmios", the About picture what it shows. Through Microsoft Active
// Accessibility, and so through UI Automation's bridge to it, which Narrator uses. oleacc is loaded
// only when a client first asks.

#include "windows/layout_table.h"

#include <optional>
#include <windows.h>

namespace windows::win32 {

// Whether a control's message is a client's request for the accessible object of its client.
bool asksForAccessible(UINT message, LPARAM lParam);

// The answer to that request: the system's object of control, wrapped with row's name and
// description. None when oleacc is not there, and the control answers as it would.
std::optional<LRESULT> answerGetObject(HWND control, WPARAM wParam, const ControlSpec& row);

} // namespace windows::win32
