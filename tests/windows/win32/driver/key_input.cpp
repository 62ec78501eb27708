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
    // Keys go to the focus, which the window's thread sets only as it takes the activation
    // in: a key typed in between reaches no control of the window.
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    const auto inFront = [window, thread] {
        const HWND focus = focusOf(thread);
        return ::GetForegroundWindow() == window &&
               (focus == window || ::IsChild(window, focus) != FALSE);
    };
    if (inFront())
        return true;
    ::SetForegroundWindow(window);
    return waitUntil(inFront);
}

void typeKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers)
        inputs.push_back(keyEvent(modifier, false));
    inputs.push_back(keyEvent(key, false));
    inputs.push_back(keyEvent(key, true));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(keyEvent(*modifier, true));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND focusOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

} // namespace tests::win32
