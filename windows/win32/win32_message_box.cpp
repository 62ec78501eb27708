#include "win32_message_box.h"

#include "failure_barrier.h"
#include "loaded_windows.h"
#include "win32_text.h"
#include "windows/message_box_gate.h"
#include "windows/program_name.h"

#include <string>
#include <vector>

namespace windows::win32 {

namespace {

// The class of the system's dialogs, a message box's among them.
constexpr std::wstring_view kDialogClass = L"#32770";

// Posted to a window that was activated or raised while a box is open: the box comes
// forward once the activation is over, not from inside it.
constexpr UINT kBringBoxForward = WM_APP + 1;

BOOL CALLBACK findShownBox(HWND window, LPARAM found) {
    wchar_t className[16]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    if (className != kDialogClass || !::IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The window of the box that is open (messageBoxOpen()), once it is on the screen; nullptr
// before.
HWND shownMessageBox() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), findShownBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool isButtonDown(UINT mouseMessage) {
    return mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN ||
           mouseMessage == WM_MBUTTONDOWN || mouseMessage == WM_NCLBUTTONDOWN ||
           mouseMessage == WM_NCRBUTTONDOWN || mouseMessage == WM_NCMBUTTONDOWN;
}

// Puts the box on the screen in front and gives it the keyboard; alert adds the flash and
// the beep Windows gives when a window behind a modal dialog is clicked.
void bringBoxForward(HWND box, bool alert) {
    ::SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(box);
    if (!alert)
        return;
    FLASHWINFO flash{sizeof(flash), box, FLASHW_CAPTION, 2, 0};
    ::FlashWindowEx(&flash);
    ::MessageBeep(MB_OK);
}

// The program's windows other than the box's owner, which the box disables itself, disabled
// for as long as this lives, and enabled again when it goes, however the box ended.
class DisabledBehindBox {
public:
    DisabledBehindBox(const LoadedWindows& windows, HWND owner) {
        for (const HWND window : windows.handles()) {
            if (window != owner && ::IsWindowEnabled(window)) {
                ::EnableWindow(window, FALSE);
                m_disabled.push_back(window);
            }
        }
    }
    ~DisabledBehindBox() {
        for (const HWND window : m_disabled) {
            if (::IsWindow(window))
                ::EnableWindow(window, TRUE);
        }
    }
    DisabledBehindBox(const DisabledBehindBox&) = delete;
    DisabledBehindBox& operator=(const DisabledBehindBox&) = delete;

private:
    std::vector<HWND> m_disabled;
};

// Runs closing once as the box is closed: a message box ends on the WM_COMMAND of IDOK or
// IDCANCEL that its button, Return, Esc and its close box all send it, and only after that
// gives the activation back to its owner. Seen through this thread's hook on sent messages,
// for as long as this lives.
class OnClosing {
public:
    explicit OnClosing(const std::function<void()>& closing) : m_closing(closing) {
        if (!closing)
            return;
        s_current = this;
        m_hook =
            ::SetWindowsHookExW(WH_CALLWNDPROC, &OnClosing::sent, nullptr, ::GetCurrentThreadId());
    }
    ~OnClosing() {
        if (m_hook != nullptr)
            ::UnhookWindowsHookEx(m_hook);
        if (s_current == this)
            s_current = nullptr;
    }
    OnClosing(const OnClosing&) = delete;
    OnClosing& operator=(const OnClosing&) = delete;

private:
    static LRESULT CALLBACK sent(int code, WPARAM wParam, LPARAM lParam) {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_current != nullptr && !s_current->m_ran &&
            message.message == WM_COMMAND &&
            (LOWORD(message.wParam) == IDOK || LOWORD(message.wParam) == IDCANCEL) &&
            message.hwnd == shownMessageBox()) {
            s_current->m_ran = true;
            // No exception into the system's code: a failure ends the program as any
            // handler's does.
            guarded(
                [] {
                    s_current->m_closing();
                    return LRESULT{0};
                },
                [] { return LRESULT{0}; });
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline OnClosing* s_current = nullptr;
    const std::function<void()>& m_closing;
    HHOOK m_hook = nullptr;
    bool m_ran = false;
};

} // namespace

void showMessageBox(const LoadedWindows& windows, HWND owner, std::string_view prompt,
                    std::optional<std::string_view> title, const std::function<void()>& closing) {
    const HWND activeBefore = ::GetActiveWindow();
    {
        const DisabledBehindBox disabled(windows, owner);
        const OnClosing onClosing(closing);
        ::MessageBoxW(owner, toWide(prompt).c_str(),
                      toWide(title.value_or(kApplicationName)).c_str(), MB_OK);
    }
    // MessageBoxW gives the keyboard back to its owner; it belongs where it was.
    if (activeBefore != nullptr && activeBefore != owner && windows.byHandle(activeBefore))
        ::SetActiveWindow(activeBefore);
}

std::optional<LRESULT> keepBoxInFront(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // Once the box has gone from the screen, its owner is being given the activation
        // back as the box ends: the window takes it as ever, with the focus where it was.
        if (LOWORD(wParam) == WA_INACTIVE || !messageBoxOpen() || shownMessageBox() == nullptr)
            return std::nullopt;
        ::PostMessageW(window, kBringBoxForward, 0, 0);
        return 0;
    case WM_SETCURSOR:
        // A click on a window disabled behind the box: the box comes forward, as Windows
        // brings a modal dialog forward when its owner is clicked.
        if (static_cast<short>(LOWORD(lParam)) != HTERROR || !isButtonDown(HIWORD(lParam)))
            return std::nullopt;
        if (const HWND box = shownMessageBox()) {
            bringBoxForward(box, true);
            return TRUE;
        }
        return std::nullopt;
    case WM_WINDOWPOSCHANGED:
        // Raised: the box follows once the move is over; the window still handles the move.
        if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOZORDER) == 0 &&
            messageBoxOpen())
            ::PostMessageW(window, kBringBoxForward, 0, 0);
        return std::nullopt;
    case kBringBoxForward:
        if (const HWND box = shownMessageBox())
            bringBoxForward(box, false);
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace windows::win32
