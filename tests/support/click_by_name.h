#pragma once

// What the program does with a click on a control named by its window table, as the tests
// foresee it in a reader of their own: "Otra vez!" starts over, an option goes to the reader,
// anything else is nobody's. Both front-ends' tests keep their expected reading this way.

#include "reader/colour_code_reader.h"
#include "reader/colour_table.h"
#include "windows/form1_layout.h"

#include <string_view>

namespace tests {

inline reader::ClickOutcome clickByName(reader::ColourCodeReader& colourReader,
                                        std::string_view name) {
    if (name == windows::form1::kOtraName) {
        colourReader.reset();
        return reader::ClickOutcome::Taken;
    }
    const auto option = reader::findOption(name);
    return option ? colourReader.click(*option) : reader::ClickOutcome::Ignored;
}

} // namespace tests
