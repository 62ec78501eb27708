#include "number_text.h"

#include <array>
#include <charconv>
#include <system_error>

namespace runtime {

std::string writeNumber(double value) {
    // %.15g, which drops trailing zeros and the point of a whole number; to_chars ignores
    // the C locale, so the separator is always a point.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, 15);
    if (error != std::errc{})
        return {};
    std::string text(buffer.data(), end);
    if (text == "-0")
        text = "0"; // a signed zero is still zero to the reader of a label
    return text;
}

std::optional<double> readNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

} // namespace runtime
