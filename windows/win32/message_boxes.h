#pragma once

// The program's message boxes on Win32: MessageBoxW with the exact prompt and title, OK, no
// icon, counted as open (windows/message_box_gate.h) while they run. A box is modal to its
// owner only, and anyone (a screen reader) can post BM_CLICK or WM_CLOSE, which would destroy
// the window the box runs in from inside the box's own loop.

#include "runtime/message_service.h"
#include "windows/message_box_gate.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace windows::win32 {

// Returns when the user has closed the box. Without a title the box carries the
// application's name.
void showMessageBox(HWND owner, std::string_view prompt, std::optional<std::string_view> title);

// showMessageBox() for the plain C++ code that reports through a MessageService.
class Win32MessageService : public runtime::MessageService {
public:
    explicit Win32MessageService(HWND owner) : m_owner(owner) {}
    void show(const std::string& prompt, const std::optional<std::string>& title) override;

private:
    HWND m_owner;
};

} // namespace windows::win32
