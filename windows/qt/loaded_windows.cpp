#include "loaded_windows.h"

#include <algorithm>

namespace windows::qt {

LoadedWindows::~LoadedWindows() {
    // Disconnected first: these deletions end the program anyway, nobody is to be told.
    const auto windows = std::move(m_windows);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            QObject::disconnect(window, nullptr, this, nullptr);
        delete window.data();
    }
}

void LoadedWindows::load(QWidget& window) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    // This list alone decides when the program ends.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    m_windows.emplace_back(&window);
    connect(&window, &QObject::destroyed, this, &LoadedWindows::unloaded);
}

void LoadedWindows::unloaded(QObject* window) {
    // A widget sends destroyed() early in its destructor, when its QPointer may or may not
    // be null yet, so either marks the entry.
    const auto gone = std::remove_if(
        m_windows.begin(), m_windows.end(), [window](const QPointer<QWidget>& entry) {
            return entry.isNull() || static_cast<QObject*>(entry.data()) == window;
        });
    m_windows.erase(gone, m_windows.end());
    if (m_windows.empty())
        emit lastUnloaded();
}

} // namespace windows::qt
