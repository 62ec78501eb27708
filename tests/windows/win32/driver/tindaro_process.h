#pragma once

// tindaro.exe as the tests see it from outside: a process they start, whose top-level
// windows they find by class, and which they wait to end. Every test starts its own, so no
// state leaks from one test to the next; one still running at the end is ended.

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace tests::win32 {

// A path as the build names it, as Windows opens it: under Wine a Unix path is reached
// through drive Z:, which the prefix maps to the root.
std::wstring windowsPath(std::string_view path);

class TindaroProcess {
public:
    // Starts the program (tindaro.exe unless another is named, with arguments) and waits
    // until it shows Form1, ends or shows a box; started() says whether it showed Form1.
    explicit TindaroProcess(std::string_view program = TINDARO_EXE,
                            std::wstring_view arguments = {});
    ~TindaroProcess();
    TindaroProcess(const TindaroProcess&) = delete;
    TindaroProcess& operator=(const TindaroProcess&) = delete;

    bool started() const { return m_form1 != nullptr; }
    HWND form1() const { return m_form1; }
    // The hidden window that owns Form1 and frmAbout; it lives as long as the program.
    HWND owner() const { return m_owner; }
    DWORD id() const { return m_info.dwProcessId; }
    // The thread that owns Form1, whose focus and input state the keyboard tests read.
    DWORD guiThread() const;

    // The process's top-level windows of one class, shown or not.
    std::vector<HWND> windowsOfClass(const wchar_t* className) const;
    std::vector<HWND> shownWindowsOfClass(const wchar_t* className) const;
    // The frmAbout on the screen, or nullptr.
    HWND shownFrmAbout() const;
    // The message boxes the program has open.
    std::vector<HWND> messageBoxes() const;

    bool hasEnded() const;
    // The exit code, once the process has ended.
    std::optional<DWORD> exitCode() const;
    // Waits, with the common patience, for the process to end.
    bool waitForEnd() const;

    // Returns once the program has handled what was posted to it before. A message sent
    // from another thread is handled the next time the program asks for a message, ahead of
    // its posted ones: the first round is handled as the posted click is fetched, the next
    // once that click's handler is done or has opened a modal loop of its own, and one more
    // covers a handler that posts itself a message to finish its work.
    void settle() const;

private:
    PROCESS_INFORMATION m_info{};
    HWND m_form1 = nullptr;
    HWND m_owner = nullptr;
};

} // namespace tests::win32
