// Start-up to first paint of the Windows program: the same start code as wWinMain, ended as
// soon as Form1 has painted for the first time. It prints the time from its entry to that
// paint, so Wine's own start of the process is not in the figure; a console program, so the
// figure reaches whoever started it.

#include "windows/win32/control_ids.h"
#include "windows/win32/program.h"

#include <cstdio>
#include <cwchar>
#include <windows.h>

namespace {

LARGE_INTEGER g_entry{};

double millisecondsSinceEntry() {
    LARGE_INTEGER now{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - g_entry.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

constexpr UINT kPainted = WM_APP + 1;

// Sees every message the thread takes from its queue. Form1's first WM_PAINT is answered
// with a message of the thread's own, which the loop takes only once it has dispatched that
// paint: then the first frame is drawn and the process ends.
LRESULT CALLBACK onMessageTaken(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        if (message->hwnd == nullptr && message->message == kPainted) {
            std::printf("%.2f\n", millisecondsSinceEntry());
            std::fflush(stdout);
            ::ExitProcess(0);
        }
        wchar_t className[64]{};
        if (message->message == WM_PAINT && ::GetClassNameW(message->hwnd, className, 64) > 0 &&
            std::wcscmp(className, windows::win32::kForm1Class) == 0)
            ::PostThreadMessageW(::GetCurrentThreadId(), kPainted, 0, 0);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

int wmain() {
    ::QueryPerformanceCounter(&g_entry);
    ::SetWindowsHookExW(WH_GETMESSAGE, onMessageTaken, nullptr, ::GetCurrentThreadId());
    return windows::win32::runProgram(::GetModuleHandleW(nullptr), SW_SHOWNORMAL);
}
