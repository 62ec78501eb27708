#include "form1_controller.h"

#include "form1_layout.h"
#include "message_box_gate.h"
#include "option_focus.h"
#include "spoken_reading.h"

namespace windows::form1 {

namespace {

using reader::ClickOutcome;
using reader::kOptionCount;
using reader::OptionId;

// The model as the window opens.
const reader::ControlModel& atStart() {
    static const reader::ControlModel model;
    return model;
}

} // namespace

ControlStart startOf(std::size_t row) {
    if (const auto option = optionOfRow(row)) {
        const reader::OptionState& state = atStart().option(*option);
        return {state.visible, state.enabled};
    }
    return tableStart(controls()[row]);
}

Controller::Controller(View& view) : m_view(view) {
    for (OptionId id = 0; id < kOptionCount; ++id)
        m_faces[id] = faceOf(m_reader.model(), id);
}

void Controller::start() {
    drawModel();
    m_view.focusRow(firstFocusRow(m_reader.model()), false);
}

ClickOutcome Controller::clicked(std::size_t row, ClickFocus focus) {
    // No action behind an open box, however the click came: a screen reader's press or a
    // posted click reach a window that the box's modality keeps from the mouse.
    if (messageBoxOpen())
        return ClickOutcome::Ignored;
    if (const auto option = optionOfRow(row))
        return optionClicked(*option, focus);

    switch (row) {
    case kOtraRow:
        m_reader.reset();
        describeReading();
        drawModel();
        return ClickOutcome::Taken;
    case kCommand1Row:
        m_view.closeWindow();
        return ClickOutcome::Taken;
    case kAcercadeRow:
        m_view.openAbout();
        return ClickOutcome::Taken;
    default:
        return ClickOutcome::Ignored;
    }
}

ClickOutcome Controller::optionClicked(OptionId option, ClickFocus focus) {
    const std::optional<std::size_t> focused =
        focus == ClickFocus::Taken ? std::optional(rowOfOption(option)) : m_view.focusedRow();
    const ClickOutcome outcome = m_reader.click(option);
    if (outcome == ClickOutcome::Ignored)
        return outcome;
    if (outcome == ClickOutcome::Rejected)
        rejectValue(focused);
    else
        drawFollowingFocus(focused);
    return outcome;
}

void Controller::rejectValue(std::optional<std::size_t> focusedBefore) {
    // The box is read over the results it refers to, so they are painted first.
    drawModel();
    m_view.paintNow();
    bool startedOver = false;
    const auto startOver = [&] {
        if (startedOver)
            return;
        startedOver = true;
        m_reader.reset();
        drawFollowingFocus(focusedBefore);
    };
    const OpenMessageBox open;
    m_view.showMessageBox(reader::kRejectedPrompt, reader::kRejectedTitle, startOver);
    startOver();
}

void Controller::arrowKey(std::size_t row, bool forward) {
    const auto from = optionOfRow(row);
    if (!from)
        return;
    if (const auto next = stepInColumn(m_reader.model(), *from, forward))
        m_view.focusRow(rowOfOption(*next), true);
}

bool Controller::mayClose() const {
    return !messageBoxOpen();
}

void Controller::drawModel() {
    drawOptions(Options::All);
    drawLabels();
}

void Controller::drawOptions(Options which) {
    const reader::ControlModel& model = m_reader.model();
    for (OptionId id = 0; id < kOptionCount; ++id) {
        if (which != Options::All && (which == Options::OnOffer) != onOffer(model, id))
            continue;
        if (const OptionFace face = faceOf(model, id); face != m_faces[id]) {
            m_faces[id] = face;
            m_view.drawFace(id);
        }
        m_view.drawOption(id, model.option(id));
    }
}

void Controller::drawLabels() {
    const reader::ControlModel& model = m_reader.model();
    for (std::size_t i = 0; i < reader::kResultLabelNames.size(); ++i) {
        const auto label = static_cast<reader::ResultLabel>(i);
        m_view.drawResult(label, model.caption(label));
    }
    for (std::size_t i = 0; i < reader::kUnitLabelNames.size(); ++i) {
        const auto unit = static_cast<reader::UnitLabel>(i);
        m_view.drawUnit(unit, model.unitVisible(unit));
    }
}

std::optional<OptionId> Controller::optionLosingFocus(std::optional<std::size_t> focused) const {
    if (!focused)
        return std::nullopt;
    const auto option = optionOfRow(*focused);
    if (!option || onOffer(m_reader.model(), *option))
        return std::nullopt;
    return option;
}

void Controller::describeReading() {
    const std::string reading = spokenReading(m_reader.model());
    const std::optional<std::size_t> row =
        reading.empty() ? std::nullopt : std::optional(firstFocusRow(m_reader.model()));
    if (m_describedRow && m_describedRow != row)
        m_view.describeRow(*m_describedRow, {});
    if (row)
        m_view.describeRow(*row, reading);
    m_describedRow = row;
}

void Controller::drawFollowingFocus(std::optional<std::size_t> focusedBefore) {
    // Described before the focus lands there, so that the screen reader says the reading as
    // it announces the control.
    describeReading();
    const auto losing = optionLosingFocus(focusedBefore);
    if (!losing) {
        drawModel();
        return;
    }
    // A disabled control keeps no focus, and a toolkit that takes it away gives it to the
    // next control in tab order. So the options now on offer are drawn first, the focus goes
    // to its new place, and only then is the option that had it drawn off offer: the focus
    // moves once, straight to where the reading goes on.
    drawOptions(Options::OnOffer);
    m_view.focusRow(firstFocusRow(m_reader.model()), false);
    drawOptions(Options::OffOffer);
    drawLabels();
}

} // namespace windows::form1
