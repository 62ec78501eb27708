#pragma once

// The program's start: the application's names and icon, Form1 loaded and shown, and the
// event loop until the last loaded window is unloaded. main() is only this call.

#include <string_view>

class QApplication;
class QIcon;

namespace windows {

// The desktop entry's and AppStream component's id, which the desktop matches windows by.
inline constexpr std::string_view kDesktopFileName = "org.tindaro.Tindaro";

// The window icon, the circuit card of resources/, compiled in.
QIcon programIcon();

// Returns the event loop's exit code.
int runProgram(QApplication& app);

} // namespace windows
