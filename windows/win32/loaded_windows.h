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

// What the list knows of a window: its HWND, null once it is unloaded, and how to bring it
// to the front. TopWindow is one.
class LoadedWindow {
public:
    virtual ~LoadedWindow() = default;
    virtual HWND hwnd() const = 0;
    virtual void bringToFront() = 0;
};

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

    LoadedWindow& load(std::unique_ptr<LoadedWindow> window);
    // Called by the window once its HWND is gone; the last one ends the message loop.
    void unloaded(LoadedWindow& window);
    // Called by the window once it is unloaded and no message of its own is on the stack:
    // deletes it.
    void release(LoadedWindow& window);

    bool empty() const { return handles().empty(); }
    // The HWNDs of the windows still loaded.
    std::vector<HWND> handles() const;
    // The loaded window whose HWND this is, or nullptr.
    LoadedWindow* byHandle(HWND window) const;

    // The one About dialog, loaded: about() is it until it is unloaded, then nullptr again.
    LoadedWindow& loadAbout(std::unique_ptr<LoadedWindow> about);
    LoadedWindow* about() const { return m_about; }

private:
    static bool isLoaded(const LoadedWindow& window);

    HINSTANCE m_instance;
    HWND m_owner;
    std::vector<std::unique_ptr<LoadedWindow>> m_windows;
    LoadedWindow* m_about = nullptr;
};

} // namespace windows::win32
