#pragma once

// A band option of Form1 on Win32: a BUTTON of style BS_RADIOBUTTON, subclassed for its
// keyboard and focus, and painted by the program.
// - Keys: the arrows ask the window to move the focus without selecting (Windows' dialog
//   manager would click); the click the button sends on getting the focus unchecked is
//   flagged so the window ignores it; every option keeps its tab stop.
// - Mouse: the left button's click is the option's own, pressed and released on it, but the
//   button takes no focus as it is pressed: the click goes to the controller as one that
//   brings the focus with it (Controller::ClickFocus), which moves it once, straight to
//   where the reading goes on, not first to the option it takes off offer.
// Its face is painted by Form1, with option_painter.

#include "child_subclass.h"
#include "windows/form1_controller.h"

#include <cstddef>
#include <windows.h>

namespace windows::win32 {

class OptionHook final : public ChildSubclass::Handler {
public:
    OptionHook() = default;
    ~OptionHook() override;
    OptionHook(const OptionHook&) = delete;
    OptionHook& operator=(const OptionHook&) = delete;

    // The option's Behaviour stage from now on; option, of this table row, outlives it. An
    // arrow key on it goes to controller: Up or Left step back, Down or Right forward.
    void attach(ChildSubclass& option, std::size_t row, form1::Controller& controller);

    // True while the option handles WM_SETFOCUS, when a BN_CLICKED from it is no click.
    bool takingFocus() const { return m_takingFocus; }

private:
    LRESULT handle(ChildSubclass& option, ChildSubclass::Stage stage, UINT message, WPARAM wParam,
                   LPARAM lParam) override;

    // The left button went down on the option and has not been released since.
    bool pressed(HWND option, LPARAM point) const;

    ChildSubclass* m_option = nullptr;
    std::size_t m_row = 0;
    form1::Controller* m_controller = nullptr;
    bool m_takingFocus = false;
    bool m_pressed = false;
};

} // namespace windows::win32
