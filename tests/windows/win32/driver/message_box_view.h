#pragma once

// A message box of tindaro.exe read from outside: the system's dialog (class #32770) with
// a static for the text, perhaps one for an icon, and its buttons.

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace tests::win32 {

struct MessageBoxView {
    HWND window = nullptr;
    HWND owner = nullptr;
    std::string title;
    std::string text;
    std::vector<int> buttonIds; // of the buttons shown
    bool showsIcon = false;
};

MessageBoxView viewOf(HWND box);

// The one box the process has open, or nullopt when it has none or more than one.
std::optional<MessageBoxView> onlyBox(const std::vector<HWND>& boxes);

// What the box's OK button does, posted as the button's own notification.
void pressOk(HWND box);

} // namespace tests::win32
