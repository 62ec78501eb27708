// Tindaro's start and message loop around a window that fails on purpose, so that the tests
// see what a user sees when the program meets a fault: a box with the reason, no crash, and
// the exit code. The one argument says where it fails:
//   click  the window's click handler throws (a control looked up by a name no row has);
//   key    an option's subclass procedure throws (its arrow-key step);
//   start  the window's constructor fails a real system call after its HWND is made.

#include "windows/form1_layout.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/option_button.h"
#include "windows/win32/program.h"
#include "windows/win32/program_failure.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

using namespace windows::win32;

enum class Fault { Click, Key, Start };

class FaultyWindow final : public TopWindow, private OptionFocusStepper {
public:
    FaultyWindow(LoadedWindows& windows, Fault fault)
        : TopWindow(windows, windows::form1::controls(), windows::form1::tabOrder(),
                    windows::form1::kClientSize) {
        createWindow(kForm1Class, "Tindaro");
        for (std::size_t id = 0; id < m_hooks.size(); ++id) {
            const std::size_t row = windows::form1::rowOfOption(id);
            m_hooks[id].attach(controls().subclassAt(row), row, *this);
        }
        if (fault == Fault::Start &&
            ::CreateWindowExW(0, L"TindaroNoSuchClass", L"", WS_CHILD, 0, 0, 0, 0, hwnd(), nullptr,
                              loadedWindows().instance(), nullptr) == nullptr)
            throw SystemRefused("no se pudo crear una ventana de una clase sin registrar");
        rememberFocus(firstFocus());
    }

private:
    void clicked(std::size_t) override { static_cast<void>(controls().find("nadie")); }
    void stepOptionFocus(std::size_t, bool) override {
        throw std::runtime_error("the arrow key's step failed");
    }
    bool mayClose() const override { return true; }
    POINT placeFor(SIZE, const Scale&) const override { return {0, 0}; }
    HWND firstFocus() const override { return controls().find("otra"); }

    std::array<OptionHook, reader::kOptionCount> m_hooks{};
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
    return runProgram(instance, showCommand, [fault](LoadedWindows& windows) {
        return std::make_unique<FaultyWindow>(windows, fault);
    });
}
