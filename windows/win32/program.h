#pragma once

// The program's start on Windows, in the steps it takes:
// - ProgramWindows: the common controls and the window classes, the hidden window that owns
//   Form1 and frmAbout (so that neither shows in the taskbar), and the list of loaded windows;
// - showAndRun(): the first window shown, and the message loop, with the dialog manager's
//   keyboard for every window, until the last loaded window is unloaded;
// - runReportingFailure(): a step that fails, before or inside the loop, shown in a box with
//   its reason, and the program's end with the exit code of windows/program_failure.h.
// runProgram() takes them with Form1 first; wWinMain is only that call.

#include "loaded_windows.h"
#include "top_window.h"

#include <cstddef>
#include <functional>
#include <windows.h>

namespace windows::win32 {

class ProgramWindows {
public:
    // Throws SystemRefused.
    explicit ProgramWindows(HINSTANCE instance);
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    LoadedWindows& loaded() { return m_loaded; }

private:
    // The common controls, and the program's window classes, registered for as long as it
    // runs: each is taken back after the last of its windows is destroyed.
    class WindowClasses {
    public:
        explicit WindowClasses(HINSTANCE instance);
        ~WindowClasses();
        WindowClasses(const WindowClasses&) = delete;
        WindowClasses& operator=(const WindowClasses&) = delete;

    private:
        void unregister();

        HINSTANCE m_instance;
        std::size_t m_registered = 0;
    };

    // The hidden owner, destroyed after every window it owns.
    class Owner {
    public:
        explicit Owner(HINSTANCE instance);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        HWND hwnd() const { return m_hwnd; }

    private:
        HWND m_hwnd;
    };

    WindowClasses m_classes;
    Owner m_owner;
    LoadedWindows m_loaded;
};

// Shows first, a window of windows, as showCommand says, and returns the loop's exit code.
int showAndRun(LoadedWindows& windows, const LoadedWindow& first, int showCommand);

// Returns start's exit code, or the failure's (failure_barrier.h) once its box is closed.
int runReportingFailure(const std::function<int()>& start);

int runProgram(HINSTANCE instance, int showCommand);

} // namespace windows::win32
