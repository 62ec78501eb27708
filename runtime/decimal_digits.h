#pragma once

// The significant digits of a double, correctly rounded, worked out from its exact binary
// value with integers of any size, as C's %e does but without the C library: its formatting
// brings the whole of printf into the Windows program, and the formatting of another C
// library may round a tie or a long expansion otherwise.

#include <string>

namespace runtime {

struct DecimalDigits {
    bool negative = false;
    std::string digits; // as many as asked for, the first not 0
    int exponent = 0;   // value = d.ddd... x 10^exponent
};

// value finite and not zero; significant at least 1. Rounded to nearest, a tie to an even
// last digit.
DecimalDigits decimalDigits(double value, int significant);

} // namespace runtime
