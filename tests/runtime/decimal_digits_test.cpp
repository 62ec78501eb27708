#include "runtime/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

using runtime::decimalDigits;

// What the C library's %e writes, as digits and exponent: the reference, since both C
// libraries the tests run on (glibc, and mingw-w64's own under Wine) round exactly.
std::string byPrintf(double value, int significant) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
    return buffer;
}

std::string written(const runtime::DecimalDigits& decimal) {
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1)
        text += "." + decimal.digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", decimal.exponent < 0 ? '-' : '+',
                  std::abs(decimal.exponent));
    return text + power;
}

double fromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct Case {
    const char* name;
    double value;
    int significant;
    const char* text;
};

const Case kCases[] = {
    // An exact tie of the sixteenth digit goes to the even fifteenth.
    {"tie_up_to_even", 1234567890123455.0, 15, "1.23456789012346e+15"},
    {"tie_down_to_even", 1234567890123445.0, 15, "1.23456789012344e+15"},
    {"a_hair_above_a_tie_goes_up", 0.125000000000000028, 2, "1.3e-01"},
    {"exact_tie_of_a_binary_fraction", 0.125, 2, "1.2e-01"},
    {"nines_carry_into_a_new_digit", 9.9999999999999995e22, 15, "1.00000000000000e+23"},
    {"largest_double", std::numeric_limits<double>::max(), 15, "1.79769313486232e+308"},
    {"smallest_normal", std::numeric_limits<double>::min(), 15, "2.22507385850720e-308"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), 15, "4.94065645841247e-324"},
    {"negative", -0.1, 15, "-1.00000000000000e-01"},
    {"more_digits_than_the_expansion", 0.5, 20, "5.0000000000000000000e-01"},
};

TEST(DecimalDigits, RoundsTheExactValueToNearestAndTiesToEven) {
    for (const auto& [name, value, significant, text] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(written(decimalDigits(value, significant)), text);
    }
}

// Any double, normal or subnormal, at the few precisions that matter.
TEST(DecimalDigits, WritesWhatTheCLibrarysPercentEWrites) {
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 50000; ++i) {
        const double value = fromBits(random());
        if (!std::isfinite(value) || value == 0)
            continue;
        for (const int significant : {1, 15, 17}) {
            ASSERT_EQ(written(decimalDigits(value, significant)), byPrintf(value, significant))
                << significant;
        }
    }
}

} // namespace
