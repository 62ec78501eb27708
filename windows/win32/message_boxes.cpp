/*
 * Runs a modal MessageBoxW, called directly or through the message service, which adds its stored
 * owner.
 */
#include "message_boxes.h"

#include "win32_text.h"

namespace windows::win32 {

void showMessageBox(HWND owner, std::string_view prompt, std::optional<std::string_view> title) {
    // Lives until MessageBoxW returns, spanning the box's whole modal loop.
    const OpenMessageBox open;
    ::MessageBoxW(owner, toWide(prompt).c_str(), toWide(title.value_or(kApplicationName)).c_str(),
                  MB_OK);
}

void Win32MessageService::show(const std::string& prompt, const std::optional<std::string>& title) {
    showMessageBox(m_owner, prompt, title ? std::optional<std::string_view>(*title) : std::nullopt);
}

} // namespace windows::win32
