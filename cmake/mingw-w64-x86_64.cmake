# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64), linked
# statically so that the .exe files run under Wine, or on Windows, with no MinGW DLLs beside
# them. Debian's compilers come in two thread models, and TINDARO_MINGW_THREADS picks one:
# "posix" (the default) gives the full C++ thread library, which GoogleTest needs; "win32",
# for the program as shipped (the mingw-release preset), needs no winpthread, which the posix
# model links into every program (26 KB of tindaro.exe). Nothing of the Windows program uses
# the C++ thread library.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TINDARO_MINGW_TRIPLET x86_64-w64-mingw32)
if(NOT DEFINED TINDARO_MINGW_THREADS)
    set(TINDARO_MINGW_THREADS posix)
endif()
set(CMAKE_C_COMPILER ${TINDARO_MINGW_TRIPLET}-gcc-${TINDARO_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${TINDARO_MINGW_TRIPLET}-g++-${TINDARO_MINGW_THREADS})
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
