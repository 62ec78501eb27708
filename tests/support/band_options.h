#pragma once

// The options of one band, in the order its handler walks them, for tests that go through
// a band's colours.

#include "reader/colour_table.h"

#include <span>

namespace tests {

constexpr std::span<const reader::OptionSpec> optionsOf(reader::Band band) {
    return std::span(reader::kOptions)
        .subspan(reader::firstOption(band), reader::endOption(band) - reader::firstOption(band));
}

} // namespace tests
