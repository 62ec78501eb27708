#pragma once

// The window icon, the circuit card of resources/, compiled in. Form1 carries it, and the
// program's other windows and boxes take it from the application.

class QIcon;

namespace windows::qt {

QIcon programIcon();

} // namespace windows::qt
