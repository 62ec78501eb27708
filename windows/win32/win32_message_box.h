#pragma once

// The program's message boxes on Win32: MessageBoxW with the exact prompt and title, OK, no
// icon, owned by the window whose action shows it. MessageBoxW disables only its owner, so
// every other window of the program is disabled too while the box runs: Windows' own rules
// for a disabled window then keep all of them still, and none can come in front of the box.
// A click on a disabled window of the program, or one of them activated or raised by other
// means, brings the box forward again: each window hands its messages to keepBoxInFront()
// first. When the box closes the windows are enabled again and the one that was active
// before is active again.

#include <functional>
#include <optional>
#include <string_view>
#include <windows.h>

namespace windows::win32 {

class LoadedWindows;

// Returns when the user has closed the box; the caller counts it open meanwhile
// (OpenMessageBox). Without a title the box carries the application's name. closing runs
// once as the user closes it (OK, Return, Esc or its close box), before the box ends and
// hands the activation and the focus back to its owner.
void showMessageBox(const LoadedWindows& windows, HWND owner, std::string_view prompt,
                    std::optional<std::string_view> title,
                    const std::function<void()>& closing = {});

// For a message of one of the program's top windows while a box is open (messageBoxOpen(),
// windows/message_box_gate.h): brings the box forward when the window is clicked,
// activated or raised while the box is on the screen, and gives what the window is to
// return when that answers the message. None when the window handles it as ever, as it
// does the activation the box hands back as it ends.
std::optional<LRESULT> keepBoxInFront(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace windows::win32
