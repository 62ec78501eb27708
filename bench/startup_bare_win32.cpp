// The floor that tindaro.exe's start-up is held against: a bare Win32 program of the same
// window and controls and nothing else. A window of Form1's client size and border, 29
// BS_RADIOBUTTONs, as many STATICs as Form1 has labels and 3 push buttons at fixed places,
// in the dialog font, with the same manifest (common controls 6, per-monitor DPI); no
// table, no reader, no fitting, no colours. Plain C-style Win32, as the smallest program
// of that window would be written.

#include <windows.h>

namespace {

constexpr int kOptions = 29;
constexpr int kLabels = 29;
constexpr int kButtons = 3;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

HWND child(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y,
           int width, int height, HFONT font) {
    const HWND made = ::CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                                        height, parent, nullptr, nullptr, nullptr);
    ::SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return made;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareForm";
    ::RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT frame{0, 0, 505, 393}; // Form1's client area at 96 DPI
    ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    const HWND window = ::CreateWindowExW(
        WS_EX_DLGMODALFRAME, L"BareForm", L"Tindaro", style, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    LOGFONTW face{};
    face.lfHeight = -11;
    ::lstrcpynW(face.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
    const HFONT font = ::CreateFontIndirectW(&face);
    for (int i = 0; i < kOptions; ++i)
        child(window, L"BUTTON", L"Amarillo", WS_TABSTOP | BS_RADIOBUTTON, 8 + 80 * (i / 10),
              48 + 32 * (i % 10), 65, 33, font);
    for (int i = 0; i < kLabels; ++i)
        child(window, L"STATIC", L"Lectura directa:", SS_LEFT, 344 + 40 * (i % 4), 8 + 12 * (i / 4),
              40, 17, font);
    for (int i = 0; i < kButtons; ++i)
        child(window, L"BUTTON", L"Otra vez!", WS_TABSTOP | BS_PUSHBUTTON, 344 + 56 * i, 328, 52,
              33, font);
    ::ShowWindow(window, showCommand);

    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (::IsDialogMessageW(window, &message))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::DeleteObject(font);
    return static_cast<int>(message.wParam);
}
