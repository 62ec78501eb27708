#pragma once

// The controls whose accessible objects clients may hold, each with the number it was given
// when a client first asked for it. An object answers only while its control is here under
// its number: once the control's window is destroyed it answers no more, also when Windows
// gives the same handle to a window made later, which is given a new number.

#include <vector>
#include <windows.h>

namespace windows::win32 {

class AccessibleConnections {
public:
    // The control's number, a new one if it has none.
    unsigned long connect(HWND control);
    // The control's window is destroyed.
    void disconnect(HWND control);
    bool connected(HWND control, unsigned long number) const;

private:
    struct Connection {
        HWND control;
        unsigned long number;
    };
    std::vector<Connection> m_connections;
    unsigned long m_lastNumber = 0;
};

} // namespace windows::win32
