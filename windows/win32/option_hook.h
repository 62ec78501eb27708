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
// - Face: the shared option face (windows/option_face.h): its swatch, with an edge in the
//   dialog text colour where it would not stand out from the dialog's face, a radio mark, its
//   caption in the face's colour, never the system's grey, which vanishes on yellow and white,
//   and a focus rectangle; painted by Form1 from the common controls' NM_CUSTOMDRAW (the
//   manifest asks for the common controls 6, which send it).

#include "child_subclass.h"
#include "win32_twips.h"
#include "windows/form1_controller.h"
#include "windows/option_face.h"

#include <cstddef>
#include <windows.h>

namespace windows::win32 {

// Paints the option window into dc over client in face, with its own state: checked,
// enabled, focused and its font.
void paintOption(HWND option, const form1::OptionFace& face, HDC dc, RECT client,
                 const Scale& scale);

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
