#pragma once

// The main window on Win32, built from its layout table in named steps (create the children,
// lay them out at the window's DPI, draw the model). Every click goes to the reader, and the
// reader's control model is drawn back into the controls, ignoring what that drawing sends;
// the marks, hidden and disabled options and result captions all come from the reader.

#include "layout_windows.h"
#include "option_keys.h"
#include "reader/colour_code_reader.h"
#include "top_window.h"

#include <array>

namespace windows::win32 {

class Form1 final : public TopWindow, private OptionFocusStepper {
public:
    explicit Form1(LoadedWindows& windows);
    ~Form1() override;

    const reader::ColourCodeReader& colourCodeReader() const { return m_reader; }

private:
    void createChildren();
    void setIcons();
    void layOut(UINT dpi) override;
    void centreOnWorkArea();
    void drawModel();
    // The rejected value's box over the results just drawn, then back to band 1.
    void rejectValue();

    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void command(HWND from);
    LRESULT notify(const NMHDR& header);
    void paint();

    void optionClicked(reader::OptionId option);
    void otraClicked();
    void command1Clicked();
    // The "?" button's handler: opens frmAbout, or brings back the one already open.
    void acercadeClicked();

    void stepOptionFocus(HWND option, bool forward) override;
    // After a handler, the focus follows the reading to the band now offered rather than
    // staying on an option that was just disabled or hidden.
    void keepFocusOnOffer(HWND focusedBefore);
    HWND firstOptionOnOffer() const;
    HWND firstFocus() const override;
    // The option id of a child of Form1, or kOptionCount when it is no option.
    reader::OptionId optionOf(HWND child) const;

    reader::ColourCodeReader m_reader;
    LayoutWindows m_layout;
    std::array<OptionHook, reader::kOptionCount> m_optionHooks{};
    std::array<HWND, reader::kOptionCount> m_options{};
    std::array<HWND, reader::kResultLabelNames.size()> m_results{};
    std::array<HWND, reader::kUnitLabelNames.size()> m_units{};
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    // While the model is drawn into the controls, what they report is no user's action.
    bool m_drawing = false;
};

} // namespace windows::win32
