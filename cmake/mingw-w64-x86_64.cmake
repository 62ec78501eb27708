# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64). The
# "-posix" compilers give the full C++ thread library; everything is linked statically so
# that the .exe files run under Wine, or on Windows, with no MinGW DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TINDARO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TINDARO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TINDARO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TINDARO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TINDARO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the tests, and gtest_discover_tests lists them, through Wine.
find_program(TINDARO_WINE NAMES wine wine64)
if(TINDARO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TINDARO_WINE})
endif()
