#pragma once

// The About dialog on Win32, loaded by Form1's "?" beside Form1, owned like it by the hidden
// window, and unloaded by "Aceptar" (also Enter and Esc) or its close box. What its buttons
// and keys do is the shared controller's (windows/frm_about_controller.h); the dialog hands
// it the platform and shows its box.

#include "runtime/platform.h"
#include "scoped_handles.h"
#include "top_window.h"
#include "windows/frm_about_controller.h"

namespace windows::win32 {

class frmAbout final : public TopWindow, private frm_about::View {
public:
    frmAbout(LoadedWindows& windows, runtime::Platform& platform);

private:
    void showPicture();
    POINT placeFor(SIZE frame, const Scale& scale) const override;

    void clicked(std::size_t row) override;
    void dialogKey(WORD id) override;
    bool mayClose() const override { return m_controller.mayClose(); }
    HWND firstFocus() const override;

    void showMessageBox(std::string_view prompt, std::optional<std::string_view> title) override;
    void closeWindow() override;

    frm_about::Controller m_controller;
    // Deleted after the picture control, which goes with the window.
    Owned<HBITMAP> m_picture;
};

} // namespace windows::win32
