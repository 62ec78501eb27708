// A DLL planted beside tindaro.exe under the name of a system DLL the program loads at start
// or at run time (uxtheme.dll, version.dll, oleacc.dll): loaded into any process, it leaves
// a marker file beside itself, so a test sees whether the program took it instead of the
// system's own.

#include <string>
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    wchar_t path[MAX_PATH]{};
    const DWORD length = ::GetModuleFileNameW(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return TRUE;
    std::wstring marker(path, length);
    marker = marker.substr(0, marker.rfind(L'\\')) + L"\\planted_dll_loaded.txt";
    const HANDLE file = ::CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    return TRUE;
}
