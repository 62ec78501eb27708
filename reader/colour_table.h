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

namespace table {
inline constexpr Rgb kWhiteText{255, 255, 255};
using Zeros = Multiplier::Zeros;
} // namespace table

// clang-format off
inline constexpr std::array<Colour, 12> kColours{{
    // caption     background       text               digit multiplier                                      tolerance
    {"Negro",    {0, 0, 0},       table::kWhiteText, 0,  Multiplier{1, table::Zeros::Text, ""},         {}},
    {"Cafe",     {192, 64, 0},    {},                1,  Multiplier{10, table::Zeros::Int16Zero, "0"},  {}},
    {"Rojo",     {255, 0, 0},     {},                2,  Multiplier{100, table::Zeros::Text, "00"},     {}},
    {"Naranja",  {255, 128, 0},   {},                3,  Multiplier{1e3, table::Zeros::Text, "000"},    {}},
    {"Amarillo", {255, 255, 0},   {},                4,  Multiplier{1e4, table::Zeros::Text, "0000"},   {}},
    {"Verde",    {0, 255, 0},     {},                5,  Multiplier{1e5, table::Zeros::Text, "00000"},  {}},
    {"Azul",     {0, 0, 255},     {},                6,  Multiplier{1e6, table::Zeros::Text, "000000"}, {}},
    {"Violeta",  {192, 0, 192},   {},                7,  {},                                            {}},
    {"Gris",     {128, 128, 128}, {},                8,  {},                                            {}},
    {"Blanco",   {255, 255, 255}, {},                9,  {},                                            {}},
    {"Oro",      {255, 255, 192}, {},                {}, Multiplier{0.1, table::Zeros::None, ""},       Tolerance{0.05, "5"}},
    {"Plata",    {224, 224, 224}, {},                {}, {},                                            Tolerance{0.1, "10"}},
}};

inline constexpr std::array<OptionSpec, kOptionCount> kOptions{{
    {"cafe1", Band::One, ColourId::Brown},      {"rojo1", Band::One, ColourId::Red},
    {"naranja1", Band::One, ColourId::Orange},  {"amarillo1", Band::One, ColourId::Yellow},
    {"verde1", Band::One, ColourId::Green},     {"azul1", Band::One, ColourId::Blue},
    {"violeta1", Band::One, ColourId::Violet},  {"gris1", Band::One, ColourId::Grey},
    {"blanco1", Band::One, ColourId::White},

    {"negro2", Band::Two, ColourId::Black},     {"cafe2", Band::Two, ColourId::Brown},
    {"rojo2", Band::Two, ColourId::Red},        {"naranja2", Band::Two, ColourId::Orange},
    {"amarillo2", Band::Two, ColourId::Yellow}, {"verde2", Band::Two, ColourId::Green},
    {"azul2", Band::Two, ColourId::Blue},       {"violeta2", Band::Two, ColourId::Violet},
    {"gris2", Band::Two, ColourId::Grey},       {"blanco2", Band::Two, ColourId::White},

    {"negro3", Band::Three, ColourId::Black},   {"cafe3", Band::Three, ColourId::Brown},
    {"rojo3", Band::Three, ColourId::Red},      {"naranja3", Band::Three, ColourId::Orange},
    {"amarillo3", Band::Three, ColourId::Yellow}, {"verde3", Band::Three, ColourId::Green},
    {"azul3", Band::Three, ColourId::Blue},     {"dorado1", Band::Three, ColourId::Gold},

    {"oro2", Band::Four, ColourId::Gold},       {"plata2", Band::Four, ColourId::Silver},
}};
// clang-format on

// The E12 preferred values with two significant digits.
inline constexpr std::array<std::int32_t, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

constexpr const Colour& colourOf(OptionId option) {
    return kColours[static_cast<std::size_t>(kOptions[option].colour)];
}

namespace table {
// A band's options as a half-open range of OptionIds; the bands lie one after another.
struct OptionRange {
    OptionId first;
    OptionId end;
};
constexpr OptionRange rangeOf(Band band) {
    OptionId first = 0;
    while (first < kOptionCount && kOptions[first].band != band)
        ++first;
    OptionId end = first;
    while (end < kOptionCount && kOptions[end].band == band)
        ++end;
    return {first, end};
}
inline constexpr std::array<OptionRange, 4> kBandRanges{rangeOf(Band::One), rangeOf(Band::Two),
                                                        rangeOf(Band::Three), rangeOf(Band::Four)};
} // namespace table

// The first and one-past-last OptionId of a band.
constexpr OptionId firstOption(Band band) {
    return table::kBandRanges[static_cast<std::size_t>(band)].first;
}
constexpr OptionId endOption(Band band) {
    return table::kBandRanges[static_cast<std::size_t>(band)].end;
}

std::optional<OptionId> findOption(std::string_view name);

} // namespace reader
