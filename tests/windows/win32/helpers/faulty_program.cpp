// Tindaro's start and message loop around a window that fails on purpose, so that the tests
// see what a user sees when the program meets a fault: a box with the reason, no crash, and
// the exit code. The one argument says where it fails:
//   click  the window's click handler throws (a control looked up by a name no row has);
//   key    an option's subclass procedure throws (on an arrow key);
//   start  the window's constructor fails a real system call after its HWND is made.

#include "windows/form1_layout.h"
#include "windows/win32/child_subclass.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/failure_barrier.h"
#include "windows/win32/program.h"
#include "windows/win32/system_libraries.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

using namespace windows::win32;

enum class Fault { Click, Key, Start };

// An option's Behaviour stage that takes the arrow keys, as Form1's does, and fails on them.
class FailingKeys final : public ChildSubclass::Handler {
    LRESULT handle(ChildSubclass& child, ChildSubclass::Stage stage, UINT message, WPARAM wParam,
                   LPARAM lParam) override {
        if (message == WM_GETDLGCODE)
            return child.passOn(stage, message, wParam, lParam) | DLGC_WANTARROWS;
        if (message == WM_KEYDOWN)
            throw std::runtime_error("the arrow key's step failed");
        return child.passOn(stage, message, wParam, lParam);
    }
};

class FaultyWindow final : public TopWindow {
public:
    FaultyWindow(LoadedWindows& windows, Fault fault)
        : TopWindow(windows, windows::form1::controls(), windows::form1::tabOrder(),
                    windows::form1::kClientSize) {
        createWindow(kForm1Class, "Tindaro");
        for (std::size_t id = 0; id < reader::kOptionCount; ++id)
            controls()
                .subclassAt(windows::form1::rowOfOption(id))
                .hook(ChildSubclass::Stage::Behaviour, m_failingKeys);
        if (fault == Fault::Start &&
            ::CreateWindowExW(0, L"TindaroNoSuchClass", L"", WS_CHILD, 0, 0, 0, 0, hwnd(), nullptr,
                              loadedWindows().instance(), nullptr) == nullptr)
            throw SystemRefused("no se pudo crear una ventana de una clase sin registrar");
        rememberFocus(firstFocus());
    }

private:
    void clicked(std::size_t) override { static_cast<void>(controls().find("nadie")); }
    bool mayClose() const override { return true; }
    POINT placeFor(SIZE, const Scale&) const override { return {0, 0}; }
    HWND firstFocus() const override { return controls().find("otra"); }

    FailingKeys m_failingKeys;
};

Fault faultOf(std::wstring_view argument) {
    if (argument == L"key")
        return Fault::Key;
    if (argument == L"start")
        return Fault::Start;
    return Fault::Click;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
    const Fault fault = faultOf(commandLine);
    restrictDllSearch();
    return runReportingFailure([&] {
        ProgramWindows windows(instance);
        LoadedWindows& loaded = windows.loaded();
        return showAndRun(loaded, loaded.load(std::make_unique<FaultyWindow>(loaded, fault)),
                          showCommand);
    });
}
