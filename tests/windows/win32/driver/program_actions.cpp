/*
 * Posts clicks to the program and polls its windows until the effect shows, since a posted click
 * returns before it is handled.
 */
#include "program_actions.h"

#include "control_windows.h"
#include "wait_until.h"

namespace tests::win32 {

void postClick(HWND control) {
    ::PostMessageW(control, BM_CLICK, 0, 0);
}

HWND openFrmAbout(const TindaroProcess& program) {
    postClick(form1Control(program.form1(), "acercade"));
    // Stays nullptr if the wait runs out, so waitUntil's own result is not needed.
    HWND about = nullptr;
    waitUntil([&] {
        about = program.shownFrmAbout();
        return about != nullptr;
    });
    return about;
}

HWND waitForOneBox(const TindaroProcess& program) {
    std::vector<HWND> boxes;
    waitUntil([&] {
        boxes = program.messageBoxes();
        return !boxes.empty();
    });
    return boxes.size() == 1 ? boxes.front() : nullptr;
}

} // namespace tests::win32
