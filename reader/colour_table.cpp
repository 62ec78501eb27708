#include "colour_table.h"

#include <algorithm>

namespace reader {

namespace {
constexpr Rgb kWhiteText{255, 255, 255};
using Zeros = Multiplier::Zeros;
} // namespace

// clang-format off
const std::array<Colour, 12> kColours{{
    // caption     background        text        digit multiplier                          tolerance
    {"Negro",    {0, 0, 0},       kWhiteText,   0, Multiplier{1, Zeros::Text, ""},            {}},
    {"Cafe",     {192, 64, 0},    {},           1, Multiplier{10, Zeros::Int16Zero, "0"},     {}},
    {"Rojo",     {255, 0, 0},     {},           2, Multiplier{100, Zeros::Text, "00"},        {}},
    {"Naranja",  {255, 128, 0},   {},           3, Multiplier{1e3, Zeros::Text, "000"},       {}},
    {"Amarillo", {255, 255, 0},   {},           4, Multiplier{1e4, Zeros::Text, "0000"},      {}},
    {"Verde",    {0, 255, 0},     {},           5, Multiplier{1e5, Zeros::Text, "00000"},     {}},
    {"Azul",     {0, 0, 255},     {},           6, Multiplier{1e6, Zeros::Text, "000000"},    {}},
    {"Violeta",  {192, 0, 192},   {},           7, {},                                        {}},
    {"Gris",     {128, 128, 128}, {},           8, {},                                        {}},
    {"Blanco",   {255, 255, 255}, {},           9, {},                                        {}},
    {"Oro",      {255, 255, 192}, {},          {}, Multiplier{0.1, Zeros::None, ""},          Tolerance{0.05, "5"}},
    {"Plata",    {224, 224, 224}, {},          {}, {},                                        Tolerance{0.1, "10"}},
}};

const std::array<OptionSpec, kOptionCount> kOptions{{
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

const std::array<std::int32_t, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

const Colour& colourOf(OptionId option) {
    return kColours[static_cast<std::size_t>(kOptions[option].colour)];
}

OptionId firstOption(Band band) {
    const auto first = std::find_if(kOptions.begin(), kOptions.end(),
                                    [band](const OptionSpec& spec) { return spec.band == band; });
    return static_cast<OptionId>(first - kOptions.begin());
}

OptionId endOption(Band band) {
    const auto last = std::find_if(kOptions.rbegin(), kOptions.rend(),
                                   [band](const OptionSpec& spec) { return spec.band == band; });
    return static_cast<OptionId>(kOptions.rend() - last);
}

std::span<const OptionSpec> optionsOf(Band band) {
    return std::span(kOptions).subspan(firstOption(band), endOption(band) - firstOption(band));
}

std::optional<OptionId> findOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [name](const OptionSpec& spec) { return spec.name == name; });
    if (found == kOptions.end())
        return std::nullopt;
    return static_cast<OptionId>(found - kOptions.begin());
}

} // namespace reader
