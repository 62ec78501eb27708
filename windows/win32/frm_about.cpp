/*
 * Builds the dialog from its layout table and passes clicks and keys to the shared controller,
 * which calls back through the view to show a box or destroy the window.
 */
#include "frm_about.h"

#include "control_ids.h"
#include "program_resources.h"
#include "win32_message_box.h"
#include "windows/frm_about_layout.h"

namespace windows::win32 {

frmAbout::frmAbout(LoadedWindows& windows, runtime::Platform& platform)
    : TopWindow(windows, frm_about::controls(), frm_about::tabOrder(), frm_about::kClientSize),
      m_controller(*this, platform) {
    createWindow(kFrmAboutClass, frm_about::kCaption);
    // Needs the picture control, so it follows createWindow().
    showPicture();
    // The default button: its frame shows that Enter presses it.
    ::SendMessageW(controls().at(frm_about::kOkRow), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    rememberFocus(firstFocus());
}

void frmAbout::showPicture() {
    // The member keeps the bitmap alive while the control draws it; the control does not take over
    // its deletion.
    m_picture = Owned<HBITMAP>(loadAboutPicture(loadedWindows().instance()));
    ::SendMessageW(controls().find("Image1"), STM_SETIMAGE, IMAGE_BITMAP,
                   reinterpret_cast<LPARAM>(m_picture.get()));
}

POINT frmAbout::placeFor(SIZE, const Scale& scale) const {
    // The stored place, from the top-left corner of the primary screen, whatever its size.
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is set first.
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    // Measured from the whole monitor, not the work area Form1 is centred in, with the offsets
    // scaled to pixels.
    return {monitor.rcMonitor.left + scale.pixels(frm_about::kScreenLeft),
            monitor.rcMonitor.top + scale.pixels(frm_about::kScreenTop)};
}

void frmAbout::clicked(std::size_t row) {
    m_controller.clicked(row);
}

void frmAbout::dialogKey(WORD id) {
    // Any id but IDCANCEL counts as Enter, and the controller gets the focused control's row, or
    // none if the focus is outside this dialog's controls.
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

} // namespace windows::win32
