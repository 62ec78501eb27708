#pragma once

// What the tests do to tindaro.exe besides reading Form1: a click posted to any button,
// the About dialog opened from "?", and waiting for a box to open.

#include "tindaro_process.h"

#include <windows.h>

namespace tests::win32 {

// Posted, so that it also reaches a program whose handler is inside a modal box.
void postClick(HWND control);

// Clicks "?" and waits for frmAbout to be shown; nullptr when it is not.
HWND openFrmAbout(const TindaroProcess& program);

// The one box the program opens, once it is open; nullptr when none opens.
HWND waitForOneBox(const TindaroProcess& program);

} // namespace tests::win32
