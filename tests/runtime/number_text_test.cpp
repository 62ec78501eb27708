#include "runtime/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using runtime::readNumber;
using runtime::writeNumber;

struct WriteCase {
    const char* name;
    double value;
    const char* text;
};

// Sums and products whose exact binary result is a hair off the decimal one: a naive
// writer prints 4.9350000000000005 or 1.2000000000000002.
const WriteCase kWriteCases[] = {
    {"kilo_upper_limit", 4.7 + 4.7 * 0.05, "4.935"},
    {"ohm_lower_limit", 33 - 33 * 0.05, "31.35"},
    {"gold_twelve", 0.1 * 12, "1.2"},
    {"gold_eighty_two", 0.1 * 82, "8.2"},
    {"below_one_has_leading_zero", 1 - 1 * 0.1, "0.9"},
    {"whole_quotient_has_no_point", 82000000.0 / 1000000.0, "82"},
    {"whole_number", 4700, "4700"},
    {"no_grouping", 47000000, "47000000"},
    {"negative", -2.5, "-2.5"},
    {"negative_zero_is_zero", -0.0, "0"},
    {"fifteen_digits_kept", 0.123456789012345, "0.123456789012345"},
    {"sixteenth_digit_rounded", 1.2345678901234567, "1.23456789012346"},
    {"fifteen_whole_digits", 123456789012345.0, "123456789012345"},
    {"exponent_from_ten_to_the_fifteenth", 1e15, "1e+15"},
    {"plain_down_to_ten_to_the_minus_fourth", 0.0001, "0.0001"},
    {"exponent_below_ten_to_the_minus_fourth", 1.5e-5, "1.5e-05"},
    {"three_digit_exponent", -1e-300, "-1e-300"},
};

TEST(NumberTextTest, WritesAtMostFifteenDigitsWithoutTrailingZeros) {
    for (const auto& [name, value, text] : kWriteCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(writeNumber(value), text);
    }
}

// The double that 15 significant digits of value stand for, found by C's own formatting
// so that it does not lean on the code under test.
double roundedTo15Digits(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::strtod(buffer, nullptr);
}

TEST(NumberTextTest, ReadingBackGivesTheValueRoundedToFifteenDigits) {
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(mantissa(random), exponent(random) * 3);
        const std::string text = writeNumber(value);
        const auto read = readNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(*read, roundedTo15Digits(value)) << text;
        ASSERT_EQ(text.find(','), std::string::npos) << text;
    }
}

// Qt sets the user's locale at start, and a Spanish or German one writes numbers with a
// comma; the program's texts keep the point whatever the locale.
TEST(NumberTextTest, TheLocalesSeparatorNeverReachesTheText) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = previous != nullptr ? previous : "C";
    bool commaLocale = false;
    for (const char* name : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            commaLocale = true;
            break;
        }
    }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed here";
    EXPECT_EQ(writeNumber(4.935), "4.935");
    EXPECT_EQ(writeNumber(1.5e-5), "1.5e-05");
    EXPECT_EQ(readNumber("4.935"), 4.935);
    // Texts past what the program reads exactly (more than 15 digits, an exponent past 22)
    // go to the C library, which reads the locale's separator.
    const struct {
        const char* text;
        double value;
    } libraryReads[] = {
        {"1.5e-30", 1.5e-30},
        {"0.12345678901234567", 0.12345678901234567},
        {"-2.5e+40", -2.5e40},
        {"1234567890.1234567", 1234567890.1234567},
    };
    for (const auto& [text, value] : libraryReads) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readNumber(text), value);
    }
    std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST(NumberTextTest, RejectsWhatItNeverWrites) {
    for (const char* text : {"", "abc", "4,7", "4.7x", " 4.7", "4.7 ", "1.000,5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readNumber(text).has_value());
    }
}

} // namespace
