#pragma once

// The About dialog on Win32, loaded by Form1's "?" beside Form1, owned like it by the hidden
// window, and unloaded by "Aceptar" (also Enter and Esc) or its close box. Its system-
// information button hands the plain C++ launcher of windows/sys_info/ the platform and a box.

#include "layout_windows.h"
#include "runtime/platform.h"
#include "top_window.h"

#include <cstdint>
#include <string>

namespace windows::win32 {

class frmAbout final : public TopWindow {
public:
    frmAbout(LoadedWindows& windows, runtime::Platform& platform);
    ~frmAbout() override;

    // Starts the system-information program, or says that it is unavailable.
    void StartSysInfo();
    // Reads one registry value into KeyVal; see sysinfo::GetKeyValue.
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

private:
    void createChildren();
    void layOut(UINT dpi) override;
    void placeOnScreen(UINT dpi);

    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void command(WPARAM wParam, HWND from);
    void paint();

    void cmdOKClicked();
    void cmdSysInfoClicked();

    HWND firstFocus() const override;

    runtime::Platform& m_platform;
    LayoutWindows m_layout;
    HBITMAP m_picture = nullptr;
};

} // namespace windows::win32
