// Tindaro on Windows: the program takes no command line.

#include "windows/win32/program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return windows::win32::runProgram(instance, showCommand);
}
