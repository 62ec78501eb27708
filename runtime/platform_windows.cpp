// The platform on Windows: the registry through advapi32, programs started with
// CreateProcessA (a Windows program by its full path, and nothing else), the file test with
// FindFirstFileA. ANSI calls throughout, as the program has always made them.

#include "platform.h"

#include <cstdint>
#include <windows.h>

namespace runtime {

namespace {

// The roots arrive as the 32-bit values the program knows (0x80000002, ...). A 64-bit
// HKEY holds them sign-extended, as the Windows headers define them, so the value goes
// through a signed 32-bit number on its way to a pointer.
HKEY toHkey(std::uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(static_cast<std::int32_t>(root)));
}

HKEY toHkey(RegistryKey key) {
    return reinterpret_cast<HKEY>(key);
}

class WindowsRegistry : public Registry {
public:
    long open(std::uint32_t root, const std::string& keyName, std::uint32_t options,
              std::uint32_t access, RegistryKey& result) override {
        HKEY key = nullptr;
        const LSTATUS status =
            ::RegOpenKeyExA(toHkey(root), keyName.c_str(), options, access, &key);
        result = status == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(key) : 0;
        return status;
    }

    long query(RegistryKey key, const std::string& valueName, std::uint32_t& type, char* data,
               std::uint32_t& size) override {
        DWORD valueType = 0;
        DWORD valueSize = size;
        const LSTATUS status =
            ::RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType,
                               reinterpret_cast<BYTE*>(data), &valueSize);
        type = valueType;
        size = valueSize;
        return status;
    }

    long close(RegistryKey key) override { return ::RegCloseKey(toHkey(key)); }
};

// A path with a drive letter and a backslash, or a UNC path: one that names its file
// wherever the program happens to run from.
bool isFullPath(const std::string& path) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (path.size() >= 3 && letter(path[0]) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/'))
        return true;
    return path.size() >= 3 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
}

// What startProgram will start of a value as the registry holds it: one pair of quotes
// around it taken away, as paths with spaces are often stored; then only a program file
// named by its full path. A relative path would depend on the folder Tindaro was started
// from, and a script (.bat, .cmd) would run through cmd.exe, which is exactly what a path
// must never reach.
std::string programPath(const std::string& value) {
    std::string path = value;
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    if (path.empty())
        throw ProgramStartError("no program to start");
    if (!isFullPath(path))
        throw ProgramStartError("not a full path: " + path);
    DWORD kind = 0;
    if (!::GetBinaryTypeA(path.c_str(), &kind) ||
        (kind != SCS_32BIT_BINARY && kind != SCS_64BIT_BINARY))
        throw ProgramStartError("not a program file: " + path);
    return path;
}

class WindowsPlatform : public Platform {
public:
    Registry& registry() override { return m_registry; }

    void startProgram(const std::string& value, WindowStyle style) override {
        const std::string path = programPath(value);
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(style);
        PROCESS_INFORMATION process{};
        // lpApplicationName names the program, so nothing in the path is ever searched
        // for or split at a space. The command line only tells the program its own name;
        // quoted, so that it reads that name back whole.
        std::string commandLine = "\"" + path + "\"";
        if (!::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process))
            throw ProgramStartError("cannot start " + path + ": error " +
                                    std::to_string(::GetLastError()));
        // The program runs on its own; its handles are of no further use to us.
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }

    // The name of the first file, not folder, that matches path (which may hold wildcards).
    std::string fileTest(const std::string& path) override {
        if (path.empty())
            return {};
        WIN32_FIND_DATAA found{};
        const HANDLE search = ::FindFirstFileA(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return {};
        std::string name;
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                name = found.cFileName;
                break;
            }
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return name;
    }

private:
    WindowsRegistry m_registry;
};

} // namespace

Platform& systemPlatform() {
    static WindowsPlatform platform;
    return platform;
}

} // namespace runtime
