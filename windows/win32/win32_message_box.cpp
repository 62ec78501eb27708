#include "win32_message_box.h"

#include "loaded_windows.h"
#include "top_window.h"
#include "win32_text.h"
#include "windows/message_box_gate.h"

#include <string>
#include <vector>

namespace windows::win32 {

namespace {

// The class of the system's dialogs, a message box's among them.
constexpr std::wstring_view kDialogClass = L"#32770";

BOOL CALLBACK findShownBox(HWND window, LPARAM found) {
    wchar_t className[16]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    if (className != kDialogClass || !::IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

void showMessageBox(const LoadedWindows& windows, HWND owner, std::string_view prompt,
                    std::optional<std::string_view> title) {
    const HWND activeBefore = ::GetActiveWindow();
    std::vector<HWND> disabled;
    for (const HWND window : windows.handles()) {
        if (window != owner && ::IsWindowEnabled(window)) {
            ::EnableWindow(window, FALSE);
            disabled.push_back(window);
        }
    }
    ::MessageBoxW(owner, toWide(prompt).c_str(), toWide(title.value_or(kApplicationName)).c_str(),
                  MB_OK);
    for (const HWND window : disabled) {
        if (::IsWindow(window))
            ::EnableWindow(window, TRUE);
    }
    // MessageBoxW gives the keyboard back to its owner; it belongs where it was.
    if (activeBefore != nullptr && activeBefore != owner && windows.byHandle(activeBefore))
        ::SetActiveWindow(activeBefore);
}

HWND shownMessageBox() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), findShownBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

void bringMessageBoxForward(bool alert) {
    const HWND box = shownMessageBox();
    if (box == nullptr)
        return;
    ::SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(box);
    if (!alert)
        return;
    FLASHWINFO flash{sizeof(flash), box, FLASHW_CAPTION, 2, 0};
    ::FlashWindowEx(&flash);
    ::MessageBeep(MB_OK);
}

} // namespace windows::win32
