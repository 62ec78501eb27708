#include "loaded_windows.h"

#include "top_window.h"

#include <algorithm>

namespace windows::win32 {

LoadedWindows::~LoadedWindows() {
    // Taken out of the list first: these windows go because the program ends, and their
    // unloading is not to end it again.
    const auto windows = std::move(m_windows);
    m_windows.clear();
    for (const auto& window : windows) {
        if (window->hwnd() != nullptr)
            ::DestroyWindow(window->hwnd());
    }
}

TopWindow& LoadedWindows::load(std::unique_ptr<TopWindow> window) {
    m_windows.push_back(std::move(window));
    return *m_windows.back();
}

void LoadedWindows::unloaded(TopWindow& window) {
    const auto found =
        std::find_if(m_windows.begin(), m_windows.end(),
                     [&window](const auto& loaded) { return loaded.get() == &window; });
    if (found == m_windows.end())
        return;
    m_windows.erase(found);
    if (m_windows.empty())
        ::PostQuitMessage(0);
}

TopWindow* LoadedWindows::byHandle(HWND window) const {
    for (const auto& loaded : m_windows) {
        if (loaded->hwnd() == window)
            return loaded.get();
    }
    return nullptr;
}

} // namespace windows::win32
