#pragma once

// The program's start: the application's names and icon, Form1 loaded and shown, and the
// event loop until the last loaded window is unloaded. main() is only this call.
//
// No exception leaves a handler (failure_barrier.h): the first one's reason is kept and the
// event loop ends; the program then closes its windows, shows the reason in a box and ends
// with kFailedExitCode. A failure before the loop runs is shown the same way and ends with
// kStartFailedExitCode (windows/program_failure.h).

#include <QApplication>
#include <functional>
#include <string_view>

namespace windows::qt {

class LoadedWindows;

// The desktop entry's and AppStream component's id, which the desktop matches windows by.
inline constexpr std::string_view kDesktopFileName = "org.tindaro.Tindaro";

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // start loads the first window; then the event loop runs until the last loaded window
    // is unloaded. Returns the loop's exit code, or a failure's.
    int run(const std::function<void(LoadedWindows&)>& start);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Tindaro itself: Form1 loaded and shown. Returns the exit code.
int runProgram(ProgramApplication& app);

} // namespace windows::qt
