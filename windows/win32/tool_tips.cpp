/*
 * Gives child windows tooltips through one shared tooltip window. add() only records the child and
 * its text and hooks the child's messages; the first mouse message to reach handle() makes the
 * window and registers the recorded tools with it. That list is read once, so each add() must come
 * before that first message.
 */
#include "tool_tips.h"

#include "win32_text.h"

#include <commctrl.h>

namespace windows::win32 {

namespace {

bool isMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

} // namespace

void ToolTips::add(ChildSubclass& child, std::string_view text) {
    m_tools.push_back({child.hwnd(), toWide(text)});
    child.hook(ChildSubclass::Stage::ToolTip, *this);
}

HWND ToolTips::window(HWND parent) {
    if (m_window != nullptr)
        return m_window;
    m_window =
        ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, nullptr, nullptr);
    for (Tool& tool : m_tools) {
        TTTOOLINFOW info{};
        // The size every comctl32 version accepts, with or without the common controls 6.
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        // With this flag uId is read as the child's window handle rather than as a number of the
        // caller's choosing.
        info.uFlags = TTF_IDISHWND;
        info.hwnd = parent;
        info.uId = reinterpret_cast<UINT_PTR>(tool.child);
        info.lpszText = tool.text.data();
        ::SendMessageW(m_window, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    return m_window;
}

LRESULT ToolTips::handle(ChildSubclass& child, ChildSubclass::Stage stage, UINT message,
                         WPARAM wParam, LPARAM lParam) {
    if (isMouseMessage(message)) {
        MSG relayed{};
        relayed.hwnd = child.hwnd();
        relayed.message = message;
        relayed.wParam = wParam;
        relayed.lParam = lParam;
        relayed.time = static_cast<DWORD>(::GetMessageTime());
        const DWORD position = ::GetMessagePos();
        // Screen coordinates are negative on a monitor left of or above the primary one: the cast
        // reads 0xFFF6 as -10, not 65526.
        relayed.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
        if (const HWND tip = window(::GetParent(child.hwnd())); tip != nullptr)
            ::SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    // The tooltip only listens in: the child still gets the message.
    return child.passOn(stage, message, wParam, lParam);
}

} // namespace windows::win32
