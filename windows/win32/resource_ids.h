#pragma once

// The numbers of the program's resources, read both by resources/tindaro.rc and by the code
// that loads them, which is why they are macros: the resource compiler knows no C++.

#define TINDARO_PROGRAM_ICON 101
#define TINDARO_ABOUT_PICTURE 102
