#pragma once

// The program's start on Windows: the common controls, the window classes, the hidden
// window that owns Form1 and frmAbout (so that neither shows in the taskbar), Form1 loaded
// and shown, and the message loop, with the dialog manager's keyboard for both windows,
// until the last loaded window is unloaded. wWinMain is only this call.

#include <windows.h>

namespace windows::win32 {

// Returns the message loop's exit code.
int runProgram(HINSTANCE instance, int showCommand);

// The steps of the start that a program creating the windows itself (an in-process test)
// needs too: the common controls and the window classes, once per process, and the hidden
// owner that LoadedWindows hands to every window it loads.
void registerWindowClasses(HINSTANCE instance);
HWND createOwnerWindow(HINSTANCE instance);

} // namespace windows::win32
