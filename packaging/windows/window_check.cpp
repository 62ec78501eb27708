// Starts an installed tindaro.exe as the Start menu would, waits for Form1 to be on the screen,
// closes it as its close box does and expects the program to end cleanly. Run under Wine by
// check_msi.sh; prints what it saw and ends with 0 only if all of it happened.
//   window_check.exe "C:\Program Files\Tindaro\tindaro.exe"

#include "windows/win32/control_ids.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <windows.h>

namespace {

// Deadlines only: a slow machine passes, a program that never shows Form1 or never ends fails.
constexpr DWORD kWindowDeadlineMs = 30000;
constexpr DWORD kExitDeadlineMs = 15000;
constexpr DWORD kPollMs = 100;

struct Search {
    DWORD processId;
    HWND found;
};

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

std::wstring windowText(HWND window) {
    wchar_t text[64] = {};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

BOOL CALLBACK matchForm1(HWND window, LPARAM searchAddress) {
    auto* search = reinterpret_cast<Search*>(searchAddress);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && className(window) == windows::win32::kForm1Class &&
        ::IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Form1 of the given process once it is visible, or nullptr if the process ends first or
// the deadline passes.
HWND waitForForm1(const PROCESS_INFORMATION& process) {
    for (DWORD waited = 0; waited < kWindowDeadlineMs; waited += kPollMs) {
        Search search{process.dwProcessId, nullptr};
        ::EnumWindows(matchForm1, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        if (::WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
    return nullptr;
}

bool startProgram(const wchar_t* path, PROCESS_INFORMATION& process) {
    // Quoted, as a shortcut starts it: the path has a space.
    std::wstring commandLine = L"\"" + std::wstring(path) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    return ::CreateProcessW(path, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process) != 0;
}

int fail(const char* what, const PROCESS_INFORMATION& process) {
    std::printf("window_check: %s\n", what);
    ::TerminateProcess(process.hProcess, 1);
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::printf("usage: window_check.exe PROGRAM\n");
        return 2;
    }
    PROCESS_INFORMATION process{};
    if (!startProgram(argv[1], process)) {
        std::printf("window_check: the program does not start (error %lu)\n", ::GetLastError());
        return 1;
    }

    const HWND form1 = waitForForm1(process);
    if (form1 == nullptr) {
        DWORD exitCode = STILL_ACTIVE;
        ::GetExitCodeProcess(process.hProcess, &exitCode);
        if (exitCode != STILL_ACTIVE) {
            std::printf("window_check: the program ended with %lu before showing Form1\n",
                        exitCode);
            return 1;
        }
        return fail("no visible top-level window of class TindaroForm1", process);
    }
    if (windowText(form1) != L"Tindaro") {
        return fail("Form1 is not titled \"Tindaro\"", process);
    }
    std::printf("window_check: Form1 \"Tindaro\" is on the screen\n");

    ::PostMessageW(form1, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, kExitDeadlineMs) != WAIT_OBJECT_0) {
        return fail("the program is still running after WM_CLOSE", process);
    }
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    if (exitCode != 0) {
        std::printf("window_check: the program ended with %lu\n", exitCode);
        return 1;
    }
    std::printf("window_check: closed, the program ended with 0\n");
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}
