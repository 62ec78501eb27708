// Start-up to first frame of the real program: the same start code as main(), ended as
// soon as Form1's first frame is on the screen.

#include "first_frame.h"
#include "windows/qt/program.h"

int main(int argc, char* argv[]) {
    windows::qt::ProgramApplication app(argc, argv);
    new bench::ExitOnFirstFrame(app);
    return windows::qt::runProgram(app);
}
