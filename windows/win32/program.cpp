#include "program.h"

#include "control_ids.h"
#include "failure_barrier.h"
#include "form1.h"
#include "loaded_windows.h"
#include "system_libraries.h"
#include "top_window.h"
#include "win32_text.h"

#include <commctrl.h>
#include <memory>

namespace windows::win32 {

namespace {

// The classes of the program's windows, each with its window procedure.
struct WindowClass {
    const wchar_t* name;
    WNDPROC procedure;
};
constexpr WindowClass kWindowClasses[] = {
    {kOwnerClass, ::DefWindowProcW},
    {kForm1Class, TopWindow::windowProc},
    {kFrmAboutClass, TopWindow::windowProc},
};

void registerClass(HINSTANCE instance, const WindowClass& entry) {
    // No icon: Form1 is given its own at the size of its DPI (form1.cpp), frmAbout has none,
    // and a class icon would only cost its load, and on Wine a small copy made of it, at
    // every start.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = entry.procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = entry.name;
    if (::RegisterClassExW(&windowClass) == 0)
        throw SystemRefused("no se pudo registrar la clase de ventana " + toUtf8(entry.name));
}

// The dialog manager's keyboard (Tab, Enter, Esc, Space, access keys) for whichever of
// the program's windows the message is for.
bool isDialogMessage(const LoadedWindows& windows, MSG& message) {
    const HWND root = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root != nullptr && windows.byHandle(root) != nullptr &&
           ::IsDialogMessageW(root, &message);
}

void initCommonControls() {
    // The common controls are loaded here, from System32 (or the version the manifest names),
    // not imported: the loader would resolve an import before runProgram() restricts where
    // DLLs come from, and comctl32 would then bring uxtheme.dll and version.dll from the
    // program's folder, where a downloaded file may lie.
    using InitCall = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init =
        functionIn<InitCall>(loadSystemLibrary(L"comctl32.dll"), "InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    if (init == nullptr || !init(&controls))
        throw SystemRefused("no se pudieron iniciar los controles comunes");
}

} // namespace

ProgramWindows::WindowClasses::WindowClasses(HINSTANCE instance) : m_instance(instance) {
    initCommonControls();
    try {
        for (const WindowClass& entry : kWindowClasses) {
            registerClass(instance, entry);
            ++m_registered;
        }
    } catch (...) {
        unregister();
        throw;
    }
}

ProgramWindows::WindowClasses::~WindowClasses() {
    unregister();
}

void ProgramWindows::WindowClasses::unregister() {
    for (; m_registered > 0; --m_registered)
        ::UnregisterClassW(kWindowClasses[m_registered - 1].name, m_instance);
}

ProgramWindows::Owner::Owner(HINSTANCE instance) {
    // Never shown: a window owned by a hidden window has no taskbar button.
    m_hwnd = ::CreateWindowExW(0, kOwnerClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                               instance, nullptr);
    if (m_hwnd == nullptr)
        throw SystemRefused("no se pudo crear la ventana oculta del programa");
}

ProgramWindows::Owner::~Owner() {
    ::DestroyWindow(m_hwnd);
}

ProgramWindows::ProgramWindows(HINSTANCE instance)
    : m_classes(instance), m_owner(instance), m_loaded(instance, m_owner.hwnd()) {}

int showAndRun(LoadedWindows& windows, const LoadedWindow& first, int showCommand) {
    ::ShowWindow(first.hwnd(), showCommand);
    ::SetForegroundWindow(first.hwnd());
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (isDialogMessage(windows, message))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

int runReportingFailure(const std::function<int()>& start) {
    int exitCode = 0;
    try {
        exitCode = start();
    } catch (...) {
        // Before the loop ran, or while it cleaned up: nothing of the program is on screen
        // any more.
        showFailure(kStartFailedPrompt, reasonOf(std::current_exception()));
        return kStartFailedExitCode;
    }
    // A handler failed: its windows are closed by now, and the box has none to own it.
    if (const auto reason = notedFailure()) {
        showFailure(kFailedPrompt, *reason);
        return kFailedExitCode;
    }
    return exitCode;
}

int runProgram(HINSTANCE instance, int showCommand) {
    // Before anything can load a DLL: none is taken from beside the program.
    restrictDllSearch();
    return runReportingFailure([&] {
        ProgramWindows windows(instance);
        LoadedWindows& loaded = windows.loaded();
        return showAndRun(loaded, loaded.load(std::make_unique<Form1>(loaded)), showCommand);
    });
}

} // namespace windows::win32
