// The test programs that drive tindaro.exe from outside.

#include <gtest/gtest.h>
#include <windows.h>

int main(int argc, char** argv) {
    // Rectangles and pixels are read in the screen's own pixels: a process that is not
    // DPI-aware would be handed scaled figures for the windows of one that is.
    ::SetProcessDPIAware();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
