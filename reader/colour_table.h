#pragma once

// The resistor colour code as data. Every option of the main window is one row of
// kOptions, in the order its band walks it, and points at the colour it shows. The
// handlers, the window's drawing and its tests all read these two tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace reader {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

enum class Band { One, Two, Three, Four };

// What a band-3 colour contributes to the reading.
struct Multiplier {
    double factor;
    // The zeros appended to the two digits. Brown's are the 16-bit integer 0, whose text
    // is "0"; gold appends none and multiplies instead.
    enum class Zeros { None, Text, Int16Zero } zerosKind;
    std::string_view zerosText;
};

struct Tolerance {
    double factor;
    std::string_view caption; // the figure shown under "Tolerancia:"
};

struct Colour {
    std::string_view caption;
    Rgb background;
    std::optional<Rgb> text; // nullopt: the window's default text colour
    std::optional<std::int16_t> digit;
    std::optional<Multiplier> multiplier;
    std::optional<Tolerance> tolerance;
};

enum class ColourId {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver
};

struct OptionSpec {
    std::string_view name;
    Band band;
    ColourId colour;
};

inline constexpr std::size_t kOptionCount = 29;
using OptionId = std::size_t; // index into kOptions

extern const std::array<Colour, 12> kColours;
extern const std::array<OptionSpec, kOptionCount> kOptions;

// The E12 preferred values with two significant digits.
extern const std::array<std::int32_t, 12> kE12;

const Colour& colourOf(OptionId option);
// The options of one band, in the order its handler walks them.
std::span<const OptionSpec> optionsOf(Band band);
// The first and one-past-last OptionId of a band.
OptionId firstOption(Band band);
OptionId endOption(Band band);
std::optional<OptionId> findOption(std::string_view name);

} // namespace reader
