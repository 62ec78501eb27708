#include "decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace runtime {

namespace {

// A natural number in base 10^9, the least significant limb first: decimal digits come out
// of it nine at a time.
class Natural {
public:
    explicit Natural(std::uint64_t value) {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // By base^power, in steps whose product with a limb stays within 64 bits.
    void multiplyByPower(std::uint32_t base, std::uint32_t step, int stepPower, int power) {
        for (; power >= stepPower; power -= stepPower)
            multiplyBy(step);
        std::uint32_t rest = 1;
        for (; power > 0; --power)
            rest *= base;
        multiplyBy(rest);
    }

    std::string decimal() const {
        std::string text = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

// The exact decimal expansion of |value|: its digits, and the power of ten of the first.
// |value| = mantissa x 2^power exactly; for a negative power that is mantissa x 5^-power
// over 10^-power, which is why a binary fraction always ends in decimal.
std::pair<std::string, int> exactDigits(double value) {
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    constexpr int kMantissaBits = 53;
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    int power = binaryExponent - kMantissaBits;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++power;
    }
    Natural exact(mantissa);
    if (power >= 0)
        exact.multiplyByPower(2, 1U << 29, 29, power);
    else
        exact.multiplyByPower(5, 1220703125, 13, -power); // 5^13
    std::string digits = exact.decimal();
    const int first = static_cast<int>(digits.size()) - 1 + (power < 0 ? power : 0);
    return {std::move(digits), first};
}

} // namespace

DecimalDigits decimalDigits(double value, int significant) {
    auto [digits, exponent] = exactDigits(value);
    const auto kept = static_cast<std::size_t>(significant);
    if (digits.size() <= kept) {
        digits.append(kept - digits.size(), '0');
        return {std::signbit(value), std::move(digits), exponent};
    }
    const char next = digits[kept];
    const bool restIsZero = digits.find_first_not_of('0', kept + 1) == std::string::npos;
    const bool lastIsOdd = (digits[kept - 1] - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (!restIsZero || lastIsOdd));
    digits.resize(kept);
    if (up) {
        std::size_t at = kept;
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0) {
            // 99...9 rounded up is 10...0, one power of ten up.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[at - 1];
        }
    }
    return {std::signbit(value), std::move(digits), exponent};
}

} // namespace runtime
