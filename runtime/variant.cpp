/*
 * Turns a value of changing type into text or a number by visiting whichever alternative it holds,
 * and builds the operators on those two conversions. Joining and counting go through text(), which
 * has an answer for each alternative. Arithmetic and comparison go through number(), so a text
 * operand is parsed at each use and can throw TypeMismatch.
 */
#include "variant.h"

#include "number_text.h"

namespace runtime {

TypeMismatch::TypeMismatch(const std::string& text)
    : Error("Type mismatch: \"" + text + "\" is not a number") {}

std::string Variant::text() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int16_t v) const { return std::to_string(v); }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return writeNumber(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, m_value);
}

double Variant::number() const {
    struct Visitor {
        double operator()(std::monostate) const { return 0; }
        double operator()(std::int16_t v) const { return v; }
        double operator()(std::int32_t v) const { return v; }
        double operator()(double v) const { return v; }
        double operator()(const std::string& v) const {
            if (const auto number = readNumber(v))
                return *number;
            throw TypeMismatch(v);
        }
    };
    return std::visit(Visitor{}, m_value);
}

std::int32_t Variant::length() const {
    // Characters, not bytes: count every byte that does not continue a UTF-8 sequence.
    std::int32_t characters = 0;
    // The string that text() returns lives until the loop ends, so the walk is over valid bytes. A
    // two-byte letter with the bytes C3 A9 counts once: C3 masks to C0, A9 masks to 80 and is
    // passed over.
    for (const char byte : text())
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            ++characters;
    return characters;
}

// Both sides are written out before joining: text "22" and the 16-bit integer 0 give "220", where
// + would give the double 22.
Variant concat(const Variant& left, const Variant& right) {
    return Variant::fromText(left.text() + right.text());
}

Variant operator+(const Variant& left, const Variant& right) {
    return Variant::fromDouble(left.number() + right.number());
}

Variant operator-(const Variant& left, const Variant& right) {
    return Variant::fromDouble(left.number() - right.number());
}

Variant operator*(const Variant& left, const Variant& right) {
    return Variant::fromDouble(left.number() * right.number());
}

Variant operator/(const Variant& left, const Variant& right) {
    return Variant::fromDouble(left.number() / right.number());
}

// The ordering is partial because number() gives a double, and a NaN is neither below, above nor
// equal to a constant.
std::partial_ordering operator<=>(const Variant& left, std::int32_t right) {
    return left.number() <=> static_cast<double>(right);
}

bool operator==(const Variant& left, std::int32_t right) {
    return left.number() == static_cast<double>(right);
}

} // namespace runtime
