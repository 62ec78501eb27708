#pragma once

// The system DLLs the program looks up at run time, and where Windows may look for a DLL at
// all. A DLL is only ever loaded from the system folder: one of the same name beside
// tindaro.exe (an unpacked zip in a Downloads folder, say) must never run inside it.
// - restrictDllSearch(), first thing at start: every later load, also one made by a system
//   DLL on the program's behalf, searches System32 only (SetDefaultDllDirectories, looked up
//   at run time, as Windows 7 has it only with KB2533623).
// - loadSystemLibrary(): System32 by the search flag, else by the full path of System32.
// - functionIn(): a function of a loaded DLL that older Windows may lack.

#include <windows.h>

namespace windows::win32 {

void restrictDllSearch();

// Null when the DLL is not there.
HMODULE loadSystemLibrary(const wchar_t* name);

// Null when module is null or has no function of that name.
template <typename Function>
Function functionIn(HMODULE module, const char* name) {
    const FARPROC found = module != nullptr ? ::GetProcAddress(module, name) : nullptr;
    // Through void (*)(), the one pointer type every function pointer converts to cleanly.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace windows::win32
