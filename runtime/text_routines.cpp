/*
 * Cuts and builds short texts from signed 32-bit counts and 1-based positions. Negative counts and
 * positions below 1 throw, while reaching past the end just yields less text.
 */
#include "text_routines.h"

#include <algorithm>
#include <cstddef>

namespace runtime {

namespace {

std::string describe(const char* routine, const char* what, std::int32_t value) {
    return std::string(routine) + ": " + what + " " + std::to_string(value) + " is not allowed";
}

} // namespace

std::string repeatedChar(std::int32_t count, char character) {
    if (count < 0)
        throw InvalidProcedureCall(describe("repeatedChar", "count", count));
    return std::string(static_cast<std::size_t>(count), character);
}

std::string charAt(std::string_view text, std::int32_t position) {
    if (position < 1)
        throw InvalidProcedureCall(describe("charAt", "position", position));
    const auto index = static_cast<std::size_t>(position) - 1;
    if (index >= text.size())
        return {};
    return std::string(1, text[index]);
}

std::string leftPart(std::string_view text, std::int32_t length) {
    if (length < 0)
        throw InvalidProcedureCall(describe("leftPart", "length", length));
    // The negative check must come first: cast to size_t, -1 would become huge and min would
    // return the whole text.
    return std::string(text.substr(0, std::min(text.size(), static_cast<std::size_t>(length))));
}

std::int32_t charCode(std::string_view text) {
    if (text.empty())
        throw InvalidProcedureCall("charCode: an empty text has no character");
    // Going through unsigned char keeps the code in 0 to 255: byte 0xE9 gives 233, not -23 where
    // char is signed.
    return static_cast<unsigned char>(text.front());
}

} // namespace runtime
