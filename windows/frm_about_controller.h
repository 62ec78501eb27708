#pragma once

// What frmAbout does, written once for both front-ends: "Aceptar" (also Esc) unloads it,
// "&Información..." starts the system-information program or shows that it is unavailable,
// and Enter presses the focused button or else the default one. A front-end implements View
// and hands its clicks and keys here by row of frm_about::controls(). While any box of the
// program is open, nothing runs and the dialog does not close.

#include "runtime/platform.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace windows::frm_about {

class View {
public:
    virtual ~View() = default;
    // Modal, as Form1's View::showMessageBox; no title of its own gives the application's.
    virtual void showMessageBox(std::string_view prompt, std::optional<std::string_view> title) = 0;
    // Unloads frmAbout.
    virtual void closeWindow() = 0;
};

class Controller {
public:
    Controller(View& view, runtime::Platform& platform) : m_view(view), m_platform(platform) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // A click on the button of this row; any other row does nothing.
    void clicked(std::size_t row);
    // Esc: what the cancel button, cmdOK, does.
    void cancel();
    // Enter: the focused button if one has the focus, else the default button, cmdOK.
    void enter(std::optional<std::size_t> focusedRow);
    bool mayClose() const;

    // frmAbout's public method, what "&Información..." runs: starts the system-information
    // program, or says that it is unavailable (sysinfo::StartSysInfo, which reads the
    // registry through sysinfo::GetKeyValue).
    void StartSysInfo();

private:
    View& m_view;
    runtime::Platform& m_platform;
};

} // namespace windows::frm_about
