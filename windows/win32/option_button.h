#pragma once

// A band option of Form1 on Win32: a BUTTON of style BS_RADIOBUTTON, subclassed for its
// keyboard and focus, and painted by the program.
// - Keys: the arrows ask the window to move the focus without selecting (Windows' dialog
//   manager would click); the click the button sends on getting the focus unchecked is
//   flagged so the window ignores it; every option keeps its tab stop.
// - Face: its colour's background, a radio mark, its caption in its colour's text (dimmed
//   towards the background when disabled, never the system's grey, which vanishes on yellow
//   and white) and a focus rectangle. Form1's NM_CUSTOMDRAW and, without it (common controls
//   before 6), the subclass's own WM_PAINT both paint through paintOption.

#include "child_subclass.h"

#include <windows.h>

namespace windows::win32 {

// How the caption sits beside the mark: one line, centred in the height.
inline constexpr UINT kOptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The room in an option's client area that its caption is drawn in: what the mark and the gap
// after it leave, at dpi.
RECT optionTextRect(RECT client, UINT dpi);

// Paints the option window into dc over client, from its own state: checked, enabled,
// focused, its font and its row of Form1's table.
void paintOption(HWND option, HDC dc, RECT client);

class OptionFocusStepper {
public:
    virtual ~OptionFocusStepper() = default;
    // An arrow key on option: Up or Left step back, Down or Right forward.
    virtual void stepOptionFocus(HWND option, bool forward) = 0;
};

class OptionHook final : public ChildSubclass::Handler {
public:
    OptionHook() = default;
    ~OptionHook() override;
    OptionHook(const OptionHook&) = delete;
    OptionHook& operator=(const OptionHook&) = delete;

    // The option's messages come to this hook from now on; option outlives it.
    void attach(ChildSubclass& option, OptionFocusStepper& stepper);

    // True while the option handles WM_SETFOCUS, when a BN_CLICKED from it is no click.
    bool takingFocus() const { return m_takingFocus; }
    // The window got NM_CUSTOMDRAW from the option, so the button's own paint is the way.
    void customDrawSeen() { m_customDrawSeen = true; }

private:
    enum class Painting { NotYetSeen, ByCustomDraw, ByHook };

    LRESULT handle(ChildSubclass& option, UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT paint(ChildSubclass& option, UINT message, WPARAM wParam, LPARAM lParam);
    // The button's own handling of message, then its face painted over what it drew.
    LRESULT repaintAfter(ChildSubclass& option, UINT message, WPARAM wParam, LPARAM lParam);

    ChildSubclass* m_option = nullptr;
    OptionFocusStepper* m_stepper = nullptr;
    bool m_takingFocus = false;
    bool m_customDrawSeen = false;
    Painting m_painting = Painting::NotYetSeen;
};

} // namespace windows::win32
