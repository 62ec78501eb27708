#pragma once

// Does with the reader what a window does with it: after a rejected value it notes what the
// results panel held while the box would be open, then resets, as the window does once the
// user has closed the box.

#include "reader/colour_code_reader.h"

#include <string_view>
#include <vector>

namespace tests {

class WindowLike {
public:
    reader::ClickOutcome click(std::string_view name) { return settle(m_reader.click(name)); }
    reader::ClickOutcome click(reader::OptionId option) { return settle(m_reader.click(option)); }

    const reader::ColourCodeReader& colourCodeReader() const { return m_reader; }
    const reader::ControlModel& model() const { return m_reader.model(); }
    const reader::ReadingVariables& variables() const { return m_reader.variables(); }

    // The model under each rejected-value box shown so far, oldest first.
    std::vector<reader::ControlModel> boxes;

private:
    reader::ClickOutcome settle(reader::ClickOutcome outcome) {
        if (outcome == reader::ClickOutcome::Rejected) {
            boxes.push_back(m_reader.model());
            m_reader.reset();
        }
        return outcome;
    }

    reader::ColourCodeReader m_reader;
};

} // namespace tests
