#include "frm_about.h"

#include "control_ids.h"
#include "dpi.h"
#include "message_boxes.h"
#include "program_resources.h"
#include "windows/frm_about_layout.h"
#include "windows/sys_info/sys_info.h"

#include <array>
#include <utility>

namespace windows::win32 {

frmAbout::frmAbout(LoadedWindows& windows, runtime::Platform& platform)
    : TopWindow(windows, frm_about::kClientSize), m_platform(platform),
      m_layout(frm_about::controls(), frm_about::tabOrder()) {
    createWindow(kFrmAboutClass, frm_about::kCaption);
    createChildren();
    placeOnScreen(sizeForDpi());
    rememberFocus(firstFocus());
}

frmAbout::~frmAbout() {
    // The picture control is gone with the window by now.
    if (m_picture != nullptr)
        ::DeleteObject(m_picture);
}

void frmAbout::createChildren() {
    m_layout.create(hwnd());
    m_picture = loadAboutPicture(loadedWindows().instance());
    ::SendMessageW(m_layout.find("Image1"), STM_SETIMAGE, IMAGE_BITMAP,
                   reinterpret_cast<LPARAM>(m_picture));
    // The default button: its frame shows that Enter presses it.
    const HWND ok = m_layout.find("cmdOK");
    ::SendMessageW(ok, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void frmAbout::layOut(UINT dpi) {
    m_layout.place(dpi);
}

void frmAbout::placeOnScreen(UINT dpi) {
    // The stored place, from the top-left corner of the primary screen.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    ::SetWindowPos(hwnd(), nullptr, monitor.rcMonitor.left + twipsAt(frm_about::kScreenLeft, dpi),
                   monitor.rcMonitor.top + twipsAt(frm_about::kScreenTop, dpi), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT frmAbout::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            command(wParam, reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    default:
        return TopWindow::onMessage(message, wParam, lParam);
    }
}

void frmAbout::command(WPARAM wParam, HWND from) {
    // No action runs while a message box is open, whoever posted the click.
    if (messageBoxOpen())
        return;
    // Enter and Esc reach the window as IDOK and IDCANCEL from the dialog manager. cmdOK is
    // both the default and the cancel button, but Enter on a focused push button presses
    // that one, as in every dialog.
    const WORD id = LOWORD(wParam);
    if (id == IDCANCEL)
        from = m_layout.find("cmdOK");
    if (id == IDOK) {
        const HWND focused = ::GetFocus();
        const bool onButton = focused == m_layout.find("cmdSysInfo");
        from = onButton ? focused : m_layout.find("cmdOK");
    }
    const std::string_view name = m_layout.clickedName(from);
    using Handler = void (frmAbout::*)();
    static constexpr std::array<std::pair<std::string_view, Handler>, 2> kButtons{{
        {"cmdOK", &frmAbout::cmdOKClicked},
        {"cmdSysInfo", &frmAbout::cmdSysInfoClicked},
    }};
    for (const auto& [button, handler] : kButtons) {
        if (button == name)
            (this->*handler)();
    }
}

void frmAbout::paint() {
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(hwnd(), &paint);
    m_layout.paintLines(dc);
    ::EndPaint(hwnd(), &paint);
}

void frmAbout::cmdOKClicked() {
    ::DestroyWindow(hwnd());
}

void frmAbout::cmdSysInfoClicked() {
    StartSysInfo();
}

HWND frmAbout::firstFocus() const {
    return m_layout.find(frm_about::tabOrder().front());
}

void frmAbout::StartSysInfo() {
    Win32MessageService messages(hwnd());
    sysinfo::StartSysInfo(m_platform, messages);
}

bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
    return sysinfo::GetKeyValue(m_platform.registry(), KeyRoot, KeyName, SubKeyRef, KeyVal);
}

} // namespace windows::win32
