#pragma once

// The runtime's text routines that the registry lookup uses to fill its buffer and trim
// what came back: n copies of a character, the character at a position, the left part of
// a text and a character's code. Positions count from 1; a position, count or length that
// the runtime would refuse raises InvalidProcedureCall, as the form runtime raises its
// error 5, so that callers see the same failures the program was written against.

#include "error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

class InvalidProcedureCall : public Error {
public:
    using Error::Error;
};

// count copies of character; a negative count raises.
std::string repeatedChar(std::int32_t count, char character);

// The one character at position, counting from 1; empty text past the end. A position
// below 1 raises.
std::string charAt(std::string_view text, std::int32_t position);

// The first length characters, or all of them when the text is shorter; a negative length
// raises.
std::string leftPart(std::string_view text, std::int32_t length);

// The code (0 to 255) of the first character; an empty text has none and raises.
std::int32_t charCode(std::string_view text);

} // namespace runtime
