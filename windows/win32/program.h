#pragma once

// The program's start on Windows: the common controls, the window classes, the hidden
// window that owns Form1 and frmAbout (so that neither shows in the taskbar), the first
// window loaded and shown, and the message loop, with the dialog manager's keyboard for
// every window, until the last loaded window is unloaded. wWinMain is only this call.
// A step that fails, before or inside the loop, is shown in a box with its reason, and the
// program ends with the exit code of program_failure.h.

#include "top_window.h"

#include <functional>
#include <memory>
#include <windows.h>

namespace windows::win32 {

// What the program shows first: Form1, or in a test a window of its own.
using FirstWindow = std::function<std::unique_ptr<TopWindow>(LoadedWindows&)>;
std::unique_ptr<TopWindow> makeForm1(LoadedWindows& windows);

// Returns the program's exit code.
int runProgram(HINSTANCE instance, int showCommand, const FirstWindow& first = makeForm1);

// The steps of the start that a program creating the windows itself (an in-process test)
// needs too: the common controls and the window classes, once per process, and the hidden
// owner that LoadedWindows hands to every window it loads. Both throw SystemRefused.
void registerWindowClasses(HINSTANCE instance);
HWND createOwnerWindow(HINSTANCE instance);

} // namespace windows::win32
