#pragma once

// The About dialog on Qt: what the program is for, and a button that starts the system's
// information program. It is loaded by Form1's "?" button, lives beside Form1 without
// blocking it, and is unloaded by "Aceptar" (also Esc) or its close box. What its buttons
// and keys do is the shared controller's (windows/frm_about_controller.h); the dialog hands
// it the platform and shows its box.

#include "layout_controls.h"
#include "runtime/platform.h"
#include "windows/frm_about_controller.h"

#include <QDialog>

namespace windows::qt {

class frmAbout : public QDialog, private frm_about::View {
    Q_OBJECT

public:
    explicit frmAbout(runtime::Platform& platform, QWidget* parent = nullptr);

protected:
    // Esc does what the cancel button does, and cmdOK is that button.
    void reject() override;
    // Closing unloads the dialog, unless a message box of the program is open.
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void applyLayout();
    void connectControls();

    void showMessageBox(std::string_view prompt, std::optional<std::string_view> title) override;
    void closeWindow() override;

    LayoutControls m_controls;
    frm_about::Controller m_controller;
};

} // namespace windows::qt
