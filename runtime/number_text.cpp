#include "number_text.h"

#include "decimal_digits.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace runtime {

namespace {

constexpr int kSignificantDigits = 15;

// What writeNumber writes, and plain integers: [-]digits[.digits][e(+|-)digits]. Nothing
// else, no space, sign before the exponent or separator of another locale, ever gets to
// the C library.
bool isNumberText(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > from;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    if (!digits())
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits())
            return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!digits())
            return false;
    }
    return at == text.size();
}

// The texts of at most 15 significant digits and a decimal exponent within 22, which are
// all the program writes of its readings: their digits are an integer below 2^53 and the
// power of ten a double exactly, so one multiplication or division gives the correctly
// rounded value, as the C library would, without asking it. None for any other text.
std::optional<double> readExactly(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMaxPower = 22;
    std::size_t at = 0;
    const bool negative = text[at] == '-';
    at += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool fraction = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        if (text[at] == '.') {
            fraction = true;
            continue;
        }
        if (digits == 0 && text[at] == '0') {
            exponent -= fraction ? 1 : 0;
            continue;
        }
        if (++significant > kSignificantDigits)
            return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
        exponent -= fraction ? 1 : 0;
    }
    if (at < text.size()) {
        const int written = std::atoi(std::string(text.substr(at + 1)).c_str());
        if (written < -2 * kMaxPower || written > 2 * kMaxPower)
            return std::nullopt;
        exponent += written;
    }
    if (exponent < -kMaxPower || exponent > kMaxPower)
        return digits == 0 ? std::optional(negative ? -0.0 : 0.0) : std::nullopt;
    const auto mantissa = static_cast<double>(digits);
    const double value =
        exponent < 0 ? mantissa / kPowersOfTen[-exponent] : mantissa * kPowersOfTen[exponent];
    return negative ? -value : value;
}

} // namespace

std::string writeNumber(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return "0"; // a signed zero is still zero to the reader of a label

    // As %.15g writes it: plain below 10^15 and from 10^-5 on, trailing zeros dropped, no
    // point when whole; in exponent form outside that range.
    DecimalDigits decimal = decimalDigits(value, kSignificantDigits);
    std::string& digits = decimal.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = decimal.negative ? "-" : "";
    const int exponent = decimal.exponent;
    const auto count = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= kSignificantDigits) {
        text += digits.front();
        if (count > 1)
            text += "." + digits.substr(1);
        // At least two digits in the exponent.
        const std::string power = std::to_string(std::abs(exponent));
        return text + (exponent < 0 ? "e-" : "e+") + (power.size() < 2 ? "0" : "") + power;
    }
    if (exponent < 0)
        return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= whole)
        return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::optional<double> readNumber(std::string_view text) {
    if (text == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf")
        return std::numeric_limits<double>::infinity();
    if (text == "-inf")
        return -std::numeric_limits<double>::infinity();
    if (!isNumberText(text))
        return std::nullopt;
    if (const auto exact = readExactly(text))
        return exact;
    // The C library reads the locale's separator, and the text always has a point: the
    // point becomes whatever separator that is. (std::from_chars would need neither, but
    // drags 33 KB of the C++ library into the Windows program.)
    std::string local(text);
    const char separator = *std::localeconv()->decimal_point;
    std::replace(local.begin(), local.end(), '.', separator);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(local.c_str(), &end);
    if (end != local.c_str() + local.size() || (errno == ERANGE && std::isinf(value)))
        return std::nullopt;
    return value;
}

} // namespace runtime
