#include "frm_about_controller.h"

#include "frm_about_layout.h"
#include "message_box_gate.h"
#include "sys_info/sys_info.h"

namespace windows::frm_about {

namespace {

// The launcher reports through a MessageService; here that is the view's box, counted as
// open while it runs like every box of the program.
class CountedBoxes : public runtime::MessageService {
public:
    explicit CountedBoxes(View& view) : m_view(view) {}
    void show(const std::string& prompt, const std::optional<std::string>& title) override {
        const OpenMessageBox open;
        m_view.showMessageBox(prompt,
                              title ? std::optional<std::string_view>(*title) : std::nullopt);
    }

private:
    View& m_view;
};

} // namespace

void Controller::clicked(std::size_t row) {
    if (messageBoxOpen())
        return;
    if (row == kOkRow)
        m_view.closeWindow();
    else if (row == kSysInfoRow)
        StartSysInfo();
}

void Controller::cancel() {
    clicked(kOkRow);
}

void Controller::enter(std::optional<std::size_t> focusedRow) {
    // cmdOK is the default button, but Enter on a focused push button presses that one, as
    // in every dialog.
    const bool onButton = focusedRow && *focusedRow < controls().size() &&
                          controls()[*focusedRow].kind == ControlKind::Button;
    clicked(onButton ? *focusedRow : kOkRow);
}

bool Controller::mayClose() const {
    return !messageBoxOpen();
}

void Controller::StartSysInfo() {
    CountedBoxes boxes(m_view);
    sysinfo::StartSysInfo(m_platform, boxes);
}

} // namespace windows::frm_about
