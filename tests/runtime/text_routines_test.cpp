/*
 * Checks the runtime's string helpers against tables of named cases, each run under SCOPED_TRACE
 * so that a failure tells its row. Lengths and positions beyond the end of the text shorten the
 * result instead of raising; the last test gathers the arguments that do raise
 * InvalidProcedureCall. Expected strings with a zero byte carry the s suffix, because a plain
 * literal would be cut at that byte.
 */
#include "runtime/text_routines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using runtime::InvalidProcedureCall;
using namespace std::string_literals;

TEST(TextRoutinesTest, RepeatedChar) {
    const struct {
        const char* name;
        std::int32_t count;
        char character;
        std::string expected;
    } cases[] = {
        {"none", 0, 'a', ""},
        {"one", 1, 'a', "a"},
        {"several", 3, 'x', "xxx"},
        {"code_zero", 2, '\0', "\0\0"s},
    };
    for (const auto& [name, count, character, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runtime::repeatedChar(count, character), expected);
    }
    // find_first_not_of gives npos for an empty string too, so only the size check shows that 1024
    // zero bytes are there.
    const std::string buffer = runtime::repeatedChar(1024, '\0');
    EXPECT_EQ(buffer.size(), 1024U);
    EXPECT_EQ(buffer.find_first_not_of('\0'), std::string::npos);
}

// Past the end the result is empty, but a zero byte is a character: position 2 of "a\0b" must give
// a string of length 1.
TEST(TextRoutinesTest, CharAtCountsFromOne) {
    const struct {
        const char* name;
        std::string text;
        std::int32_t position;
        std::string expected;
    } cases[] = {
        {"first", "abc", 1, "a"},
        {"middle", "abc", 2, "b"},
        {"last", "abc", 3, "c"},
        {"past_the_end", "abc", 4, ""},
        {"far_past_the_end", "abc", 1000, ""},
        {"empty_text", "", 1, ""},
        {"code_zero", "a\0b"s, 2, "\0"s},
    };
    for (const auto& [name, text, position, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runtime::charAt(text, position), expected);
    }
}

TEST(TextRoutinesTest, LeftPart) {
    const struct {
        const char* name;
        std::string text;
        std::int32_t length;
        std::string expected;
    } cases[] = {
        {"nothing", "abc", 0, ""},
        {"some", "abc", 2, "ab"},
        {"all", "abc", 3, "abc"},
        {"more_than_there_is", "abc", 10, "abc"},
        {"keeps_code_zero", "a\0b"s, 2, "a\0"s},
    };
    for (const auto& [name, text, length, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runtime::leftPart(text, length), expected);
    }
}

// Codes are those of unsigned bytes: 0xE9 is 14 * 16 + 9 = 233, where a signed 8-bit char would
// give -23.
TEST(TextRoutinesTest, CharCodeOfTheFirstCharacter) {
    const struct {
        const char* name;
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"code_zero", "\0"s, 0},
        {"letter", "A", 65},
        {"only_the_first_counts", "ab", 97},
        {"high_byte_is_not_negative", "\xE9", 233},
        {"highest", "\xFF", 255},
    };
    for (const auto& [name, text, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runtime::charCode(text), expected);
    }
}

// Position 0 is refused even for an empty text, although position 1 of that same text just gives
// an empty string.
TEST(TextRoutinesTest, RefusedArgumentsRaise) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this function pointer, so calls to different helpers
        // fit in one table.
        void (*call)();
    } cases[] = {
        {"char_at_position_0", [] { runtime::charAt("abc", 0); }},
        {"char_at_negative_position", [] { runtime::charAt("abc", -1); }},
        {"char_at_0_of_empty_text", [] { runtime::charAt("", 0); }},
        {"repeated_char_negative_count", [] { runtime::repeatedChar(-1, 'a'); }},
        {"left_part_negative_length", [] { runtime::leftPart("abc", -1); }},
        {"char_code_of_empty_text", [] { runtime::charCode(""); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), InvalidProcedureCall);
    }
}

} // namespace
