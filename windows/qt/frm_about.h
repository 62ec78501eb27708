#pragma once

// The About dialog: what the program is for, and a button that starts the system's
// information program. It is loaded by Form1's "?" button, lives beside Form1 without
// blocking it, and is unloaded by "Aceptar" (also Esc) or its close box. The launcher itself
// is plain C++ in windows/sys_info/; the dialog hands it the platform and its message box.

#include "layout_controls.h"
#include "qt_message_box.h"
#include "runtime/platform.h"

#include <QDialog>
#include <cstdint>
#include <string>

namespace windows {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(runtime::Platform& platform, QWidget* parent = nullptr);

    // Starts the system-information program, or says that it is unavailable.
    void StartSysInfo();
    // Reads one registry value into KeyVal; see sysinfo::GetKeyValue.
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

protected:
    // Esc does what the cancel button does, and cmdOK is that button.
    void reject() override;
    // Closing unloads the dialog, unless a message box of the program is open.
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOKClicked();
    void cmdSysInfoClicked();

    void createWidgets();
    void applyLayout();
    void connectControls();

    runtime::Platform& m_platform;
    QtMessageService m_messages;
    LayoutControls m_controls;
};

} // namespace windows
