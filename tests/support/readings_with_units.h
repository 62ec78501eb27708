#pragma once

// Complete readings that fill the results panel with each kind of unit and with the widest
// figures a valid reading puts beside them, to look at the spacing of the texts on its rows.

#include <array>
#include <string_view>

namespace tests {

struct ReadingWithUnits {
    std::string_view name;
    std::array<std::string_view, 4> options; // digit 1, digit 2, multiplier, tolerance
};

inline constexpr std::array<ReadingWithUnits, 5> kReadingsWithUnits{{
    {"470 ohms", {"amarillo1", "violeta2", "cafe3", "oro2"}},
    {"4.7 k", {"amarillo1", "violeta2", "rojo3", "oro2"}},
    {"820 k, the widest kilo", {"gris1", "rojo2", "amarillo3", "plata2"}},
    {"4.7 M", {"amarillo1", "violeta2", "verde3", "oro2"}},
    {"82 M, the widest reading", {"gris1", "rojo2", "azul3", "plata2"}},
}};

} // namespace tests
