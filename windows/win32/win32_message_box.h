#pragma once

// The program's message boxes on Win32: MessageBoxW with the exact prompt and title, OK, no
// icon, owned by the window whose action shows it. MessageBoxW disables only its owner, so
// every other window of the program is disabled too while the box runs: Windows' own rules
// for a disabled window then keep all of them still, and none can come in front of the box.
// A click on a disabled window of the program, or one of them activated or raised by other
// means, brings the box forward again (top_window.cpp). When the box closes the windows are
// enabled again and the one that was active before is active again.

#include <optional>
#include <string_view>
#include <windows.h>

namespace windows::win32 {

class LoadedWindows;

// Returns when the user has closed the box. Without a title the box carries the
// application's name.
void showMessageBox(const LoadedWindows& windows, HWND owner, std::string_view prompt,
                    std::optional<std::string_view> title);

// The box of this thread that is on the screen now, or nullptr.
HWND shownMessageBox();
// Puts the box on the screen in front and gives it the keyboard; alert adds the flash and
// the beep Windows gives when a window behind a modal dialog is clicked.
void bringMessageBoxForward(bool alert);

} // namespace windows::win32
