#pragma once

// The X server's own mouse, through xdotool, as a user's hand reaches tindaro.exe under
// Wine: the pointer moved onto a point of the screen and a button clicked there, through
// Wine's X11 driver. Only under Wine with xdotool present; on Windows there is no X.

#include <gtest/gtest.h>
#include <windows.h>

namespace tests::win32 {

bool realMouseAvailable();

// A left click at the point, in screen coordinates, which are the X root window's under
// Wine's unmanaged windows. Returns once xdotool has clicked; what the click did is what
// the test waits for.
testing::AssertionResult clickWithTheMouse(POINT point);
// At the middle of window.
testing::AssertionResult clickWithTheMouse(HWND window);

} // namespace tests::win32
