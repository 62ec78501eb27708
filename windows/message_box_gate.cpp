#include "message_box_gate.h"

namespace windows {

namespace {

// Only the one user-interface thread shows boxes and asks about them.
int g_openBoxes = 0;

} // namespace

OpenMessageBox::OpenMessageBox() {
    ++g_openBoxes;
}

OpenMessageBox::~OpenMessageBox() {
    --g_openBoxes;
}

bool messageBoxOpen() {
    return g_openBoxes > 0;
}

} // namespace windows
