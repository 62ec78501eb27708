#pragma once

// What Form1 and frmAbout share as top-level windows of their own class: the window
// procedure that finds the C++ object, the keyboard focus kept across activation (as a
// dialog keeps it), the size and layout at each DPI the window meets, the dialog colour of
// the labels, and a close refused while a message box of the program is open.

#include "loaded_windows.h"
#include "windows/twips.h"

#include <string_view>
#include <windows.h>

namespace windows::win32 {

class TopWindow {
public:
    virtual ~TopWindow() = default;
    TopWindow(const TopWindow&) = delete;
    TopWindow& operator=(const TopWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    // Shows the window and gives it the keyboard.
    void bringToFront();

    // Every class of the program's windows has this procedure.
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    TopWindow(LoadedWindows& windows, TwipsSize clientSize);

    // Makes the window, hidden, of the class and caption given, owned by the hidden owner,
    // with a fixed dialog border.
    void createWindow(const wchar_t* className, std::string_view caption);
    // Sizes the window for its client size at its DPI, lays it out and returns that DPI.
    UINT sizeForDpi();

    LoadedWindows& loadedWindows() const { return m_windows; }
    // The child that gets the focus when the window is activated and had none yet, or the
    // one it had is no longer on offer.
    virtual HWND firstFocus() const = 0;
    virtual void layOut(UINT dpi) = 0;
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Called when the window is to close; not while a message box is open.
    virtual void onClose() { ::DestroyWindow(m_hwnd); }
    void rememberFocus(HWND child) { m_lastFocus = child; }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void restoreFocus();
    void dpiChanged(UINT dpi, const RECT& suggested);

    LoadedWindows& m_windows;
    TwipsSize m_clientSize;
    HWND m_hwnd = nullptr;
    HWND m_lastFocus = nullptr;
};

// Enabled and visible: what Tab, the arrows and a click can reach.
bool isOnOffer(HWND child);

} // namespace windows::win32
