#pragma once

// How the program writes a double as text and reads it back. The two are a pair:
// readNumber(writeNumber(x)) is x rounded to 15 significant digits.

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// At most 15 significant digits, no trailing zeros, no separator when whole, a zero before
// the separator below 1, no digit grouping, the point as separator whatever the locale.
std::string writeNumber(double value);

// Reads the texts writeNumber writes, and plain decimal integers; nothing else.
std::optional<double> readNumber(std::string_view text);

} // namespace runtime
