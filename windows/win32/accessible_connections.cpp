/*
 * Keeps handle and number pairs in one list, searched linearly, that connect fills, disconnect
 * empties and connected checks.
 */
#include "accessible_connections.h"

#include <algorithm>

namespace windows::win32 {

unsigned long AccessibleConnections::connect(HWND control) {
    for (const Connection& connection : m_connections) {
        if (connection.control == control)
            return connection.number;
    }
    // disconnect never turns the counter back: a lone control numbered 1, removed and connected
    // again, gets 2.
    m_connections.push_back({control, ++m_lastNumber});
    return m_lastNumber;
}

void AccessibleConnections::disconnect(HWND control) {
    // A control that was never connected matches nothing here, so the call is harmless.
    std::erase_if(m_connections, [control](const Connection& connection) {
        return connection.control == control;
    });
}

bool AccessibleConnections::connected(HWND control, unsigned long number) const {
    return std::any_of(m_connections.begin(), m_connections.end(), [&](const Connection& c) {
        return c.control == control && c.number == number;
    });
}

} // namespace windows::win32
