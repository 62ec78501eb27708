#pragma once

// Whether one of the program's message boxes is open now, for both front-ends. Every action
// of either window asks messageBoxOpen() first and does nothing while a box is open, whatever way
// it came in. A box's modality stops the mouse and the keyboard but not a screen reader's press or
// a click posted from outside; without the check, "Salir" pressed that way would free Form1, and
// the box running inside it, from the box's own event loop.

namespace windows {

// Counts as an open box for as long as it lives: made just before a box is shown, gone once
// the user has closed it. Boxes are counted program-wide, so a box of one window also blocks
// the other window.
class OpenMessageBox {
public:
    OpenMessageBox();
    ~OpenMessageBox();
    OpenMessageBox(const OpenMessageBox&) = delete;
    OpenMessageBox& operator=(const OpenMessageBox&) = delete;
};

bool messageBoxOpen();

} // namespace windows
