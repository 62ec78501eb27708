// Tindaro: the program takes no command line; argc and argv go to Qt alone.

#include "windows/qt/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return windows::runProgram(app);
}
