#pragma once

// What a screen reader hears of a control on Windows, as option_accessible does for the Qt
// program: the names and descriptions the Qt program gives AT-SPI, from the same table rows.
// Each child answers WM_GETOBJECT for its client with the system's own accessible object of
// that control (so the role, the checked state, the default action and the place stay those
// of the real BUTTON or STATIC) wrapped so that its name and description are the row's:
// an option its colour and its band's heading, a result its figure and what it is, an ohm
// sign "ohmios", the About picture what it shows. Through Microsoft Active Accessibility, and
// so through UI Automation's bridge to it, which Narrator uses. oleacc is loaded only when a
// client first asks.

#include "windows/layout_table.h"

#include <windows.h>

namespace windows::win32 {

// From now on child answers WM_GETOBJECT as row says; row outlives child.
void makeAccessible(HWND child, const ControlSpec& row);

} // namespace windows::win32
