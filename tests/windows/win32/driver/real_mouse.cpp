/*
 * Runs xdotool as a child process that moves the X pointer to a screen point and clicks there. The
 * overload for a window works out its middle and hands that point to the other one.
 */
#include "real_mouse.h"

#include "tindaro_process.h"

#include <string>
#include <string_view>

namespace tests::win32 {

bool realMouseAvailable() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll.dll exports wine_get_version and the one of Windows does not.
    const bool underWine =
        ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
    return underWine && !std::string_view(TINDARO_XDOTOOL).empty();
}

testing::AssertionResult clickWithTheMouse(POINT point) {
    // Wine starts a Unix program as it starts a Windows one.
    std::wstring command = L"\"" + windowsPath(TINDARO_XDOTOOL) + L"\" mousemove --sync " +
                           std::to_wstring(point.x) + L" " + std::to_wstring(point.y) + L" click 1";
    // CreateProcessW may write into its command line, so command is a modifiable string passed
    // through data().
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started))
        return testing::AssertionFailure() << "xdotool did not start";
    ::WaitForSingleObject(started.hProcess, 10000);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return testing::AssertionSuccess();
}

testing::AssertionResult clickWithTheMouse(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    // A window from 100 to 140 across and 50 to 70 down is clicked at (120, 60).
    return clickWithTheMouse(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

} // namespace tests::win32
