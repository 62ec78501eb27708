#include "frm_about.h"

#include "control_ids.h"
#include "program_resources.h"
#include "win32_message_box.h"
#include "win32_twips.h"
#include "windows/frm_about_layout.h"

namespace windows::win32 {

frmAbout::frmAbout(LoadedWindows& windows, runtime::Platform& platform)
    : TopWindow(windows, frm_about::controls(), frm_about::tabOrder(), frm_about::kClientSize),
      m_controller(*this, platform) {
    createWindow(kFrmAboutClass, frm_about::kCaption);
    showPicture();
    // The default button: its frame shows that Enter presses it.
    ::SendMessageW(controls().find(frm_about::kOkName), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    placeOnScreen();
    rememberFocus(firstFocus());
}

frmAbout::~frmAbout() {
    // The picture control is gone with the window by now.
    if (m_picture != nullptr)
        ::DeleteObject(m_picture);
}

void frmAbout::showPicture() {
    m_picture = loadAboutPicture(loadedWindows().instance());
    ::SendMessageW(controls().find("Image1"), STM_SETIMAGE, IMAGE_BITMAP,
                   reinterpret_cast<LPARAM>(m_picture));
}

void frmAbout::placeOnScreen() {
    // The stored place, from the top-left corner of the primary screen.
    const UINT dpi = controls().dpi();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    ::SetWindowPos(hwnd(), nullptr, monitor.rcMonitor.left + twipsAt(frm_about::kScreenLeft, dpi),
                   monitor.rcMonitor.top + twipsAt(frm_about::kScreenTop, dpi), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmAbout::clicked(std::size_t row) {
    m_controller.clicked(row);
}

void frmAbout::dialogKey(WORD id) {
    if (id == IDCANCEL)
        m_controller.cancel();
    else
        m_controller.enter(controls().rowOfChild(::GetFocus()));
}

HWND frmAbout::firstFocus() const {
    return controls().find(frm_about::tabOrder().front());
}

void frmAbout::showMessageBox(std::string_view prompt, std::optional<std::string_view> title) {
    win32::showMessageBox(loadedWindows(), hwnd(), prompt, title);
}

void frmAbout::closeWindow() {
    ::DestroyWindow(hwnd());
}

void frmAbout::StartSysInfo() {
    m_controller.StartSysInfo();
}

bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
    return m_controller.GetKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal);
}

} // namespace windows::win32
