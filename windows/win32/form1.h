#pragma once

// The main window on Win32, built from its layout table (TopWindow makes the window; its
// LayoutControls make and lay out the children), with its icons, centred on the work area. Every
// click, arrow key and close request goes to the shared controller (windows/form1_controller.h) by
// table row, and the window draws what the controller tells it into the controls, ignoring what
// that drawing sends. It decides nothing.

#include "option_hook.h"
#include "scoped_handles.h"
#include "system_scheme.h"
#include "top_window.h"
#include "windows/form1_controller.h"

#include <array>
#include <commctrl.h>

namespace windows::win32 {

class Form1 final : public TopWindow, private form1::View {
public:
    // highContrast: asked as the window opens and whenever the system's settings change.
    explicit Form1(LoadedWindows& windows, HighContrastQuery highContrast = &systemHighContrast);

private:
    void hookOptions();
    // The icons drawn for the size of the title bar and the taskbar at the window's scale.
    void setIcons();
    void scaleChanged() override { setIcons(); }
    POINT placeFor(SIZE frame, const Scale& scale) const override;

    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT customDraw(const NMCUSTOMDRAW& draw);
    void clicked(std::size_t row) override;
    bool mayClose() const override { return m_controller.mayClose(); }
    HWND firstFocus() const override;
    ControlStart startOf(std::size_t row) const override { return form1::startOf(row); }

    void drawOption(reader::OptionId id, const reader::OptionState& state) override;
    void drawFace(reader::OptionId id) override;
    void drawResult(reader::ResultLabel label, const std::string& caption) override;
    void drawUnit(reader::UnitLabel label, bool visible) override;
    void paintNow() override;
    void showMessageBox(std::string_view prompt, std::string_view title,
                        const std::function<void()>& closing) override;
    std::optional<std::size_t> focusedRow() const override;
    void focusRow(std::size_t row, bool byKeyboard) override;
    void describeRow(std::size_t row, std::string_view description) override;
    void closeWindow() override;
    void openAbout() override;

    std::array<OptionHook, reader::kOptionCount> m_optionHooks{};
    Owned<HICON> m_bigIcon;
    Owned<HICON> m_smallIcon;
    HighContrastQuery m_highContrastQuery;
    // Under a high-contrast scheme the options' captions are black or white.
    bool m_highContrast = false;
    // While the model is drawn into the controls, what they report is no user's action.
    bool m_drawing = false;
    form1::Controller m_controller{*this};
};

} // namespace windows::win32
