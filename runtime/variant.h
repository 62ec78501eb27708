#pragma once

// The value kind of the reading variables: empty, 16-bit integer, 32-bit integer, double
// or text, with exactly the operations the handlers use. Arithmetic always gives a double
// and reads a text operand as its number; a text that is not a number is a type mismatch.

#include "error.h"

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace runtime {

class TypeMismatch : public Error {
public:
    explicit TypeMismatch(const std::string& text);
};

class Variant {
public:
    enum class Kind { Empty, Int16, Int32, Double, Text };

    Variant() = default;
    static Variant fromInt16(std::int16_t value) { return Variant(value); }
    static Variant fromInt32(std::int32_t value) { return Variant(value); }
    static Variant fromDouble(double value) { return Variant(value); }
    static Variant fromText(std::string text) { return Variant(std::move(text)); }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }

    // Integers in plain decimal, doubles as writeNumber writes them, empty as empty text.
    std::string text() const;
    // Empty is 0; a text is read with readNumber and throws TypeMismatch if it is none.
    double number() const;
    // Characters in text().
    std::int32_t length() const;

private:
    explicit Variant(std::int16_t value) : m_value(value) {}
    explicit Variant(std::int32_t value) : m_value(value) {}
    explicit Variant(double value) : m_value(value) {}
    explicit Variant(std::string text) : m_value(std::move(text)) {}

    std::variant<std::monostate, std::int16_t, std::int32_t, double, std::string> m_value;
};

// Joins the texts of both operands; the result is a text.
Variant concat(const Variant& left, const Variant& right);

Variant operator+(const Variant& left, const Variant& right);
Variant operator-(const Variant& left, const Variant& right);
Variant operator*(const Variant& left, const Variant& right);
Variant operator/(const Variant& left, const Variant& right);

// Numeric comparison with a whole-number constant, a text counting as its number.
std::partial_ordering operator<=>(const Variant& left, std::int32_t right);
bool operator==(const Variant& left, std::int32_t right);

} // namespace runtime
