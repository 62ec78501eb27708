/*
 * Starts the program, finds its windows from outside and ends it. The constructor waits until
 * Form1 is shown, a message box opens or the process is over. Each window query enumerates the
 * top-level windows anew and filters them by process id and class, so its answer holds only for
 * that moment. The destructor terminates a process that is still running and closes its handles.
 */
#include "tindaro_process.h"

#include "wait_until.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/win32_text.h"

#include <array>
#include <string>

namespace tests::win32 {

namespace {

constexpr int kSettleRounds = 3;
constexpr UINT kSettleTimeoutMs = 10000;

// Carries the filter into collectWindow and the matches back out, through the LPARAM of
// EnumWindows.
struct WindowSearch {
    DWORD process;
    const wchar_t* className;
    bool shownOnly;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != search.process)
        return TRUE;
    std::array<wchar_t, 256> name{};
    ::GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    if (std::wstring_view(name.data()) != search.className)
        return TRUE;
    if (!search.shownOnly || ::IsWindowVisible(window))
        search.found.push_back(window);
    // TRUE on every path keeps the enumeration going, so all matching windows are collected.
    return TRUE;
}

std::vector<HWND> topLevelWindows(DWORD process, const wchar_t* className, bool shownOnly) {
    WindowSearch search{process, className, shownOnly, {}};
    ::EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

// Wine maps drive Z: to the Unix root: /opt/a/b.exe becomes Z:\opt\a\b.exe, while C:/a/b.exe only
// has its slashes turned.
std::wstring windowsPath(std::string_view path) {
    // The build's paths are UTF-8, whatever letters the folder's name has.
    std::wstring wide = windows::win32::toWide(path);
    if (!wide.empty() && wide.front() == L'/')
        wide.insert(0, L"Z:");
    for (wchar_t& c : wide) {
        if (c == L'/')
            c = L'\\';
    }
    return wide;
}

TindaroProcess::TindaroProcess(std::string_view path, std::wstring_view arguments) {
    const std::wstring program = windowsPath(path);
    // Quoted, so that a path with spaces stays one argument.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + std::wstring(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &m_info))
        return;
    ::WaitForInputIdle(m_info.hProcess, kSettleTimeoutMs);
    waitUntil(
        [this] {
            const std::vector<HWND> shown = shownWindowsOfClass(windows::win32::kForm1Class);
            if (shown.size() == 1)
                m_form1 = shown.front();
            // A program that ends early or shows a box instead of Form1 stops the wait at once;
            // m_form1 then stays nullptr.
            return m_form1 != nullptr || hasEnded() || !messageBoxes().empty();
        },
        kStartPatience);
    // Kept from now on, because the owner can outlive Form1 while frmAbout is open, and settle()
    // still needs a window to send to.
    if (m_form1 != nullptr)
        m_owner = ::GetWindow(m_form1, GW_OWNER);
}

TindaroProcess::~TindaroProcess() {
    if (m_info.hProcess == nullptr)
        return;
    // TerminateProcess only starts the ending, hence the wait before the handles are closed.
    if (!hasEnded()) {
        ::TerminateProcess(m_info.hProcess, 1);
        ::WaitForSingleObject(m_info.hProcess, kSettleTimeoutMs);
    }
    ::CloseHandle(m_info.hThread);
    ::CloseHandle(m_info.hProcess);
}

DWORD TindaroProcess::guiThread() const {
    return m_form1 == nullptr ? 0 : ::GetWindowThreadProcessId(m_form1, nullptr);
}

std::vector<HWND> TindaroProcess::windowsOfClass(const wchar_t* className) const {
    return topLevelWindows(id(), className, false);
}

std::vector<HWND> TindaroProcess::shownWindowsOfClass(const wchar_t* className) const {
    return topLevelWindows(id(), className, true);
}

HWND TindaroProcess::shownFrmAbout() const {
    const std::vector<HWND> shown = shownWindowsOfClass(windows::win32::kFrmAboutClass);
    return shown.empty() ? nullptr : shown.front();
}

std::vector<HWND> TindaroProcess::messageBoxes() const {
    return shownWindowsOfClass(L"#32770");
}

bool TindaroProcess::hasEnded() const {
    // A zero timeout only polls the handle. A process that never started counts as ended.
    return m_info.hProcess == nullptr || ::WaitForSingleObject(m_info.hProcess, 0) == WAIT_OBJECT_0;
}

std::optional<DWORD> TindaroProcess::exitCode() const {
    DWORD code = 0;
    // Asked only after the end, since a running process reports STILL_ACTIVE as its code.
    if (!hasEnded() || !::GetExitCodeProcess(m_info.hProcess, &code))
        return std::nullopt;
    return code;
}

bool TindaroProcess::waitForEnd() const {
    return waitUntil([this] { return hasEnded(); });
}

void TindaroProcess::settle() const {
    // WM_NULL changes nothing, but each send returns only when the owner's thread has answered or
    // the timeout has passed. The rounds stop early once the process has ended.
    for (int round = 0; round < kSettleRounds && !hasEnded(); ++round) {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(m_owner, WM_NULL, 0, 0, SMTO_NORMAL, kSettleTimeoutMs, &ignored);
    }
}

} // namespace tests::win32
