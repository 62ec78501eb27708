#include "program.h"

#include "control_ids.h"
#include "form1.h"
#include "loaded_windows.h"
#include "program_resources.h"
#include "top_window.h"

#include <commctrl.h>
#include <memory>

namespace windows::win32 {

namespace {

void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
}

// The dialog manager's keyboard (Tab, Enter, Esc, Space, access keys) for whichever of
// the program's windows the message is for.
bool isDialogMessage(const LoadedWindows& windows, MSG& message) {
    const HWND root = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root != nullptr && windows.byHandle(root) != nullptr &&
           ::IsDialogMessageW(root, &message);
}

} // namespace

void registerWindowClasses(HINSTANCE instance) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    // Form1's icon on its class too; frmAbout's class has none, and its dialog frame then
    // shows none.
    const HICON icon = sharedProgramIcon(instance);
    registerClass(instance, kOwnerClass, ::DefWindowProcW, icon);
    registerClass(instance, kForm1Class, TopWindow::windowProc, icon);
    registerClass(instance, kFrmAboutClass, TopWindow::windowProc, nullptr);
}

HWND createOwnerWindow(HINSTANCE instance) {
    // Never shown: a window owned by a hidden window has no taskbar button.
    return ::CreateWindowExW(0, kOwnerClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                             instance, nullptr);
}

int runProgram(HINSTANCE instance, int showCommand) {
    registerWindowClasses(instance);
    const HWND owner = createOwnerWindow(instance);
    int exitCode = 0;
    {
        LoadedWindows windows(instance, owner);
        auto& form = windows.load(std::make_unique<Form1>(windows));
        ::ShowWindow(form.hwnd(), showCommand);
        ::SetForegroundWindow(form.hwnd());

        MSG message{};
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (isDialogMessage(windows, message))
                continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        exitCode = static_cast<int>(message.wParam);
    }
    ::DestroyWindow(owner);
    return exitCode;
}

} // namespace windows::win32
