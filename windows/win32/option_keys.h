#pragma once

// A band option's keyboard and focus, through a subclass of its BUTTON: the arrows move the
// focus without selecting (Windows' dialog manager would click), the click the button sends on
// getting the focus unchecked is flagged so the window ignores it, every option keeps its tab
// stop, and without NM_CUSTOMDRAW (common controls before 6) the hook paints the option itself.

#include <windows.h>

namespace windows::win32 {

class OptionFocusStepper {
public:
    virtual ~OptionFocusStepper() = default;
    // An arrow key on option: Up or Left step back, Down or Right forward.
    virtual void stepOptionFocus(HWND option, bool forward) = 0;
};

class OptionHook {
public:
    void attach(HWND option, OptionFocusStepper& stepper);

    // True while the option handles WM_SETFOCUS, when a BN_CLICKED from it is no click.
    bool takingFocus() const { return m_takingFocus; }
    // The window got NM_CUSTOMDRAW from the option, so the button's own paint is the way.
    void customDrawSeen() { m_customDrawSeen = true; }

private:
    enum class Painting { NotYetSeen, ByCustomDraw, ByHook };

    static LRESULT CALLBACK subclassProc(HWND option, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT handle(HWND option, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT paint(HWND option, UINT message, WPARAM wParam, LPARAM lParam);

    OptionFocusStepper* m_stepper = nullptr;
    bool m_takingFocus = false;
    bool m_customDrawSeen = false;
    Painting m_painting = Painting::NotYetSeen;
};

} // namespace windows::win32
