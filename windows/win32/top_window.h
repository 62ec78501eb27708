#pragma once

// What Form1 and frmAbout share as top-level windows of their own class:
// - the window procedure, which finds the C++ object from the HWND, runs every message
//   inside the exception barrier (failure_barrier.h), and deletes the object only once it
//   is unloaded and no message of its own is left on the stack;
// - the window's one Scale, taken from its monitor when it is made and again when its DPI
//   changes, and handed down to its children's layout and fonts and to what paints;
// - the children, laid out from the window's table, the lines painted, and a click found
//   once by its control ID: row = ID - kFirstControlId, from the child of that row, which
//   must be on offer;
// - the keyboard focus kept across activation, as a dialog keeps it;
// - while a message box of the program is on the screen, the box stays in front
//   (win32_message_box.h); whether the window may close, then or ever, its controller says.

#include "layout_controls.h"
#include "loaded_windows.h"
#include "win32_twips.h"
#include "windows/twips.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <windows.h>

namespace windows::win32 {

class TopWindow : public LoadedWindow {
public:
    // A window whose constructor failed after its HWND was made takes the HWND with it.
    ~TopWindow() override;
    TopWindow(const TopWindow&) = delete;
    TopWindow& operator=(const TopWindow&) = delete;

    // Null once the window is unloaded.
    HWND hwnd() const override { return m_hwnd; }
    // Shows the window and gives it the keyboard.
    void bringToFront() override;

    // Every class of the program's windows has this procedure.
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    TopWindow(LoadedWindows& windows, std::span<const ControlSpec> table,
              std::span<const std::string_view> tabOrder, TwipsSize clientSize);

    // Makes the window, hidden, of the class and caption given, owned by the hidden owner,
    // with a fixed dialog border, and its children, sized and laid out at its DPI. Throws
    // SystemRefused when the system makes none.
    void createWindow(const wchar_t* className, std::string_view caption);

    LoadedWindows& loadedWindows() const { return m_windows; }
    const LayoutControls& controls() const { return m_controls; }
    const Scale& scale() const { return m_scale; }
    // The child that gets the focus when the window is activated and had none yet, or the
    // one it had is no longer on offer.
    virtual HWND firstFocus() const = 0;
    // A click on the child of this row, which is enabled and visible.
    virtual void clicked(std::size_t row) = 0;
    // Enter (IDOK) or Esc (IDCANCEL), from the dialog manager.
    virtual void dialogKey(WORD id) { static_cast<void>(id); }
    // The close box, Alt+F4 or the system menu; false refuses.
    virtual bool mayClose() const = 0;
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // How the child of a row is made: by default, as the table has it.
    virtual ControlStart startOf(std::size_t row) const;
    // Where the window's frame, of this size at scale, goes on the screen when the window is
    // made.
    virtual POINT placeFor(SIZE frame, const Scale& scale) const = 0;
    // The window has been laid out anew for the DPI of the monitor it moved to.
    virtual void scaleChanged() {}
    void rememberFocus(HWND child) { m_lastFocus = child; }

private:
    // Where the window goes on the screen and how large it is, border and all.
    struct Frame {
        POINT place;
        SIZE size;
    };

    Frame frameAt(const Scale& scale) const;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(WPARAM wParam, LPARAM lParam);
    void paint();
    void restoreFocus();
    void dpiChanged(UINT dpi, const RECT& suggested);
    void unlink();

    LoadedWindows& m_windows;
    LayoutControls m_controls;
    TwipsSize m_clientSize;
    // The scale of a new window until the HWND is made, then its monitor's.
    Scale m_scale;
    HWND m_hwnd = nullptr;
    HWND m_lastFocus = nullptr;
    // How many of this window's messages are on the stack now.
    int m_messagesRunning = 0;
};

// Enabled and visible: what Tab, the arrows and a click can reach.
bool isOnOffer(HWND child);

} // namespace windows::win32
