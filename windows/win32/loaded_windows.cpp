/*
 * Keeps the list of window objects and posts the quit message once none of them has an HWND. An
 * object enters through load(), stays listed but skipped by look-ups after unloaded(), and is
 * deleted by release().
 */
#include "loaded_windows.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace windows::win32 {

LoadedWindows::~LoadedWindows() {
    // Taken out of the list first: these windows go because the program ends, and their
    // unloading is not to end it again; they are deleted with the list taken out.
    const auto windows = std::move(m_windows);
    // A listed window reporting to unloaded() during the loop below is no longer found, so no quit
    // is posted.
    m_windows.clear();
    for (const auto& window : windows) {
        if (isLoaded(*window))
            ::DestroyWindow(window->hwnd());
    }
}

bool LoadedWindows::isLoaded(const LoadedWindow& window) {
    return window.hwnd() != nullptr;
}

LoadedWindow& LoadedWindows::load(std::unique_ptr<LoadedWindow> window) {
    m_windows.push_back(std::move(window));
    // The reference survives growth of the vector, which moves the pointers and not the objects.
    return *m_windows.back();
}

void LoadedWindows::unloaded(LoadedWindow& window) {
    if (&window == m_about)
        m_about = nullptr;
    const bool ours =
        std::any_of(m_windows.begin(), m_windows.end(),
                    [&window](const auto& loaded) { return loaded.get() == &window; });
    // hwnd() must already be null here, or the window counts itself and the loop runs on.
    if (ours && empty())
        ::PostQuitMessage(0);
}

void LoadedWindows::release(LoadedWindow& window) {
    const auto found =
        std::find_if(m_windows.begin(), m_windows.end(),
                     [&window](const auto& loaded) { return loaded.get() == &window; });
    // After the erase the reference passed in dangles.
    if (found != m_windows.end())
        m_windows.erase(found);
}

std::vector<HWND> LoadedWindows::handles() const {
    std::vector<HWND> handles;
    for (const auto& window : m_windows) {
        if (isLoaded(*window))
            handles.push_back(window->hwnd());
    }
    return handles;
}

LoadedWindow& LoadedWindows::loadAbout(std::unique_ptr<LoadedWindow> about) {
    m_about = &load(std::move(about));
    return *m_about;
}

LoadedWindow* LoadedWindows::byHandle(HWND window) const {
    for (const auto& loaded : m_windows) {
        // Without isLoaded(), a null handle would match an unloaded window awaiting release().
        if (isLoaded(*loaded) && loaded->hwnd() == window)
            return loaded.get();
    }
    return nullptr;
}

} // namespace windows::win32
