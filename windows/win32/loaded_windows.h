#pragma once

// The program's windows and when the program ends. A window is loaded when it is handed to
// load(); once its HWND is destroyed it is unloaded, and when the last one goes the message
// loop ends. Its object is deleted only later, once no message of its own is on the stack
// any more (release(), from the window procedure), as Qt's deleteLater does: "Salir" destroys
// Form1 from inside Form1's own handler. Neither Form1 nor frmAbout owns the other (one hidden
// window owns both, keeping them out of the taskbar), so an About dialog still open keeps the
// program running after Form1 is closed.

#include <memory>
#include <vector>
#include <windows.h>

namespace windows::win32 {

class TopWindow;

class LoadedWindows {
public:
    LoadedWindows(HINSTANCE instance, HWND owner) : m_instance(instance), m_owner(owner) {}
    // Destroys whatever is still loaded, so no window outlives the list that counts it.
    ~LoadedWindows();
    LoadedWindows(const LoadedWindows&) = delete;
    LoadedWindows& operator=(const LoadedWindows&) = delete;

    HINSTANCE instance() const { return m_instance; }
    // The hidden window that owns every loaded window.
    HWND owner() const { return m_owner; }

    TopWindow& load(std::unique_ptr<TopWindow> window);
    // Called by the window once its HWND is gone; the last one ends the message loop.
    void unloaded(TopWindow& window);
    // Called by the window once it is unloaded and no message of its own is on the stack:
    // deletes it.
    void release(TopWindow& window);

    bool empty() const { return handles().empty(); }
    // The HWNDs of the windows still loaded.
    std::vector<HWND> handles() const;
    // The loaded window whose HWND this is, or nullptr.
    TopWindow* byHandle(HWND window) const;
    // The loaded window of this window class (kForm1Class, kFrmAboutClass), or nullptr.
    TopWindow* byClass(const wchar_t* windowClass) const;

private:
    static bool isLoaded(const TopWindow& window);

    HINSTANCE m_instance;
    HWND m_owner;
    std::vector<std::unique_ptr<TopWindow>> m_windows;
};

} // namespace windows::win32
