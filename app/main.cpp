// Tindaro: the program takes no command line; argc and argv go to Qt alone.

#include "windows/qt/program.h"

int main(int argc, char* argv[]) {
    windows::qt::ProgramApplication app(argc, argv);
    return windows::qt::runProgram(app);
}
