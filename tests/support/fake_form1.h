#pragma once

// Form1 without a toolkit: a view of the shared controller that keeps what it was told to
// draw, the boxes it was told to show (with what was drawn and painted under each) and where
// it was told to put the focus. Clicks go in by name, as the front-ends send them, by the
// row of Form1's table; a name that no row has goes in as a row past the table's end.

#include "windows/form1_controller.h"
#include "windows/form1_layout.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

struct ShownBox {
    std::string prompt;
    std::string title;
    reader::ControlModel drawn;           // what the window showed under the box
    bool painted;                         // whether that was painted before the box went up
    reader::ControlModel drawnAsItCloses; // what the window showed as the box went away
    std::optional<std::size_t> focusAsItCloses;
};

class FakeForm1 : public windows::form1::View {
public:
    FakeForm1() { controller.start(); }

    static std::size_t rowOf(std::string_view name) {
        try {
            return windows::rowOf(windows::form1::controls(), name);
        } catch (const windows::NoSuchControl&) {
            return windows::form1::controls().size();
        }
    }
    reader::ClickOutcome click(std::string_view name) { return controller.clicked(rowOf(name)); }
    // A pointer's click, which brings the focus with it.
    reader::ClickOutcome pointerClick(std::string_view name) {
        return controller.clicked(rowOf(name), windows::form1::Controller::ClickFocus::Taken);
    }
    reader::ClickOutcome click(reader::OptionId option) {
        return controller.clicked(windows::form1::rowOfOption(option));
    }

    // What the reader holds, and what the window was told to show.
    const reader::ControlModel& model() const { return controller.colourCodeReader().model(); }
    const reader::ReadingVariables& variables() const {
        return controller.colourCodeReader().variables();
    }
    reader::ControlModel drawn() const {
        reader::ControlModel onScreen;
        for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
            onScreen.setVisible(id, m_options[id].visible);
            onScreen.setEnabled(id, m_options[id].enabled);
            // One group: a second mark drawn would show as a model that differs.
            if (m_options[id].value)
                onScreen.select(id);
        }
        for (std::size_t i = 0; i < m_results.size(); ++i)
            onScreen.setCaption(static_cast<reader::ResultLabel>(i), m_results[i]);
        for (std::size_t i = 0; i < m_units.size(); ++i)
            onScreen.setUnitVisible(static_cast<reader::UnitLabel>(i), m_units[i]);
        return onScreen;
    }

    void drawOption(reader::OptionId id, const reader::OptionState& state) override {
        m_options[id] = state;
        m_painted = false;
    }
    void drawFace(reader::OptionId id) override {
        facesDrawn.push_back(reader::kOptions[id].name);
        m_painted = false;
    }
    void drawResult(reader::ResultLabel label, const std::string& caption) override {
        m_results[static_cast<std::size_t>(label)] = caption;
        m_painted = false;
    }
    void drawUnit(reader::UnitLabel label, bool visible) override {
        m_units[static_cast<std::size_t>(label)] = visible;
        m_painted = false;
    }
    void paintNow() override { m_painted = true; }
    // The user closes the box at once, after whileBoxIsOpen, unless closesBox is false:
    // then the box is gone before its closing is told.
    void showMessageBox(std::string_view prompt, std::string_view title,
                        const std::function<void()>& closing) override {
        shown.push_back({std::string(prompt), std::string(title), drawn(), m_painted, {}, {}});
        boxes.push_back(drawn());
        if (whileBoxIsOpen)
            whileBoxIsOpen();
        if (closesBox)
            closing();
        shown.back().drawnAsItCloses = drawn();
        shown.back().focusAsItCloses = focus;
    }
    std::optional<std::size_t> focusedRow() const override { return focus; }
    void focusRow(std::size_t row, bool byKeyboard) override {
        focusMoves.push_back(row);
        focus = row;
        focusByKeyboard = byKeyboard;
    }
    void describeRow(std::size_t row, std::string_view description) override {
        // Where the focus is as the description is given: it must be there before the focus.
        descriptions.push_back({row, std::string(description), focus});
    }
    void closeWindow() override { ++closes; }
    void openAbout() override { ++aboutsOpened; }

    std::vector<std::string_view> facesDrawn; // the options told of a new face, in order
    std::vector<ShownBox> shown;
    std::vector<reader::ControlModel> boxes; // the drawn model under each box, oldest first
    std::function<void()> whileBoxIsOpen;
    bool closesBox = true;
    std::optional<std::size_t> focus;
    std::vector<std::size_t> focusMoves; // every row the focus was put on, oldest first
    bool focusByKeyboard = false;
    struct Description {
        std::size_t row;
        std::string text;
        std::optional<std::size_t> focusAsGiven;
    };
    std::vector<Description> descriptions; // every describeRow, oldest first
    int closes = 0;
    int aboutsOpened = 0;
    windows::form1::Controller controller{*this};

private:
    std::array<reader::OptionState, reader::kOptionCount> m_options{};
    std::array<std::string, reader::kResultLabelNames.size()> m_results{};
    std::array<bool, reader::kUnitLabelNames.size()> m_units{};
    bool m_painted = false;
};

} // namespace tests
