// Keeps Wine's desktop and services up between the start-up runs of bench/run_win32, as a
// real desktop is up before any program starts: a hidden window and its message loop, until
// the bench ends it.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"keeper", 0, 0, 0, 0, 0, nullptr, nullptr,
                                          instance, nullptr);
    MSG message{};
    while (window != nullptr && ::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    return 0;
}
