#include "system_libraries.h"

#include <string>

namespace windows::win32 {

namespace {

// Of libloaderapi.h, here for a Windows SDK that predates them.
constexpr DWORD kSearchSystem32 = 0x00000800; // LOAD_LIBRARY_SEARCH_SYSTEM32
using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);

} // namespace

void restrictDllSearch() {
    const auto setDefault = functionIn<SetDefaultDllDirectoriesCall>(
        ::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    if (setDefault != nullptr)
        setDefault(kSearchSystem32);
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    if (const HMODULE module = ::LoadLibraryExW(name, nullptr, kSearchSystem32))
        return module;
    // A Windows that knows no search flags refuses the call: the full path instead, with the
    // DLL's own dependencies looked up beside it, in System32.
    wchar_t folder[MAX_PATH]{};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace windows::win32
