/*
 * Sends keys through the system's input queue, which hands them to the foreground window, so a
 * caller needs a true result from bringToFront before it calls typeKey.
 */
#include "key_input.h"

#include "wait_until.h"

#include <vector>

namespace tests::win32 {

namespace {

INPUT keyEvent(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

bool bringToFront(HWND window) {
    if (::GetForegroundWindow() == window)
        return true;
    ::SetForegroundWindow(window);
    return waitUntil([window] { return ::GetForegroundWindow() == window; });
}

void typeKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers)
        inputs.push_back(keyEvent(modifier, false));
    inputs.push_back(keyEvent(key, false));
    inputs.push_back(keyEvent(key, true));
    // Modifiers are released in reverse, as fingers would: Ctrl and Shift around A gives Ctrl,
    // Shift, A down, then A, Shift, Ctrl up.
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(keyEvent(*modifier, true));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND focusOf(DWORD thread) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is filled in.
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

} // namespace tests::win32
