#pragma once

// The program's windows and when the program ends: a loaded window is deleted when its HWND is
// destroyed, and when the last one goes the message loop ends. Neither Form1 nor frmAbout owns
// the other (one hidden window owns both, keeping them out of the taskbar), so an About dialog
// still open keeps the program running after Form1 is closed.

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
    // Called by the window itself once its HWND is gone; deletes it.
    void unloaded(TopWindow& window);

    bool empty() const { return m_windows.empty(); }
    // The loaded window whose HWND this is, or nullptr.
    TopWindow* byHandle(HWND window) const;
    template <typename Window>
    Window* find() const {
        for (const auto& loaded : m_windows) {
            if (auto* window = dynamic_cast<Window*>(loaded.get()))
                return window;
        }
        return nullptr;
    }

private:
    HINSTANCE m_instance;
    HWND m_owner;
    std::vector<std::unique_ptr<TopWindow>> m_windows;
};

} // namespace windows::win32
