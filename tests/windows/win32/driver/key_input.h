#pragma once

// Keys as the user types them: SendInput goes to whichever window is in front, so the
// window is brought to the front first, and the focus is read from the program's thread.

#include <initializer_list>
#include <windows.h>

namespace tests::win32 {

// Whether window is (or, asked, became) the foreground window with the keyboard focus in it.
bool bringToFront(HWND window);

// Presses and releases key, with the modifiers held down around it.
void typeKey(WORD key, std::initializer_list<WORD> modifiers = {});

// The window with the keyboard focus in the program's thread, or nullptr.
HWND focusOf(DWORD thread);

} // namespace tests::win32
