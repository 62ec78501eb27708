#pragma once

// What Form1 must look like, written out again by hand from its tables in pixels at 96 DPI
// (15 twips a pixel), so a wrong row in the window's own layout data or a wrong conversion
// shows up as a disagreement instead of being copied into the expectation.

#include <QColor>
#include <QRect>
#include <array>

namespace tests {

// The name also serves as the name of the data row. captions_data puts the rows of both tables
// into one test, so a name must be unique across options and controls together.
struct ExpectedOption {
    const char* name;
    const char* caption;
    int column; // band 1 to 4 as 0 to 3
    int row;    // black 0 ... white 9
    QColor background;
    const char* heading;
};

// Label1 to Label4 in kExpectedControls spell out the same four texts again, so a changed heading
// has to be changed in both places.
inline constexpr const char* kHeading1 = "1a. Franja (valor 1)";
inline constexpr const char* kHeading2 = "2a. Franja (valor 2)";
inline constexpr const char* kHeading3 = "3a. Franja (multiplicador)";
inline constexpr const char* kHeading4 = "4a. Franja (tolerancia)";

// Band 1 has no black, so its rows start at 1. In band 3 dorado1 takes row 7, where bands 1 and 2
// have violet, and band 4 uses rows 6 and 7 alone.
inline const std::array<ExpectedOption, 29> kExpectedOptions{{
    {"cafe1", "Cafe", 0, 1, {192, 64, 0}, kHeading1},
    {"rojo1", "Rojo", 0, 2, {255, 0, 0}, kHeading1},
    {"naranja1", "Naranja", 0, 3, {255, 128, 0}, kHeading1},
    {"amarillo1", "Amarillo", 0, 4, {255, 255, 0}, kHeading1},
    {"verde1", "Verde", 0, 5, {0, 255, 0}, kHeading1},
    {"azul1", "Azul", 0, 6, {0, 0, 255}, kHeading1},
    {"violeta1", "Violeta", 0, 7, {192, 0, 192}, kHeading1},
    {"gris1", "Gris", 0, 8, {128, 128, 128}, kHeading1},
    {"blanco1", "Blanco", 0, 9, {255, 255, 255}, kHeading1},
    {"negro2", "Negro", 1, 0, {0, 0, 0}, kHeading2},
    {"cafe2", "Cafe", 1, 1, {192, 64, 0}, kHeading2},
    {"rojo2", "Rojo", 1, 2, {255, 0, 0}, kHeading2},
    {"naranja2", "Naranja", 1, 3, {255, 128, 0}, kHeading2},
    {"amarillo2", "Amarillo", 1, 4, {255, 255, 0}, kHeading2},
    {"verde2", "Verde", 1, 5, {0, 255, 0}, kHeading2},
    {"azul2", "Azul", 1, 6, {0, 0, 255}, kHeading2},
    {"violeta2", "Violeta", 1, 7, {192, 0, 192}, kHeading2},
    {"gris2", "Gris", 1, 8, {128, 128, 128}, kHeading2},
    {"blanco2", "Blanco", 1, 9, {255, 255, 255}, kHeading2},
    {"negro3", "Negro", 2, 0, {0, 0, 0}, kHeading3},
    {"cafe3", "Cafe", 2, 1, {192, 64, 0}, kHeading3},
    {"rojo3", "Rojo", 2, 2, {255, 0, 0}, kHeading3},
    {"naranja3", "Naranja", 2, 3, {255, 128, 0}, kHeading3},
    {"amarillo3", "Amarillo", 2, 4, {255, 255, 0}, kHeading3},
    {"verde3", "Verde", 2, 5, {0, 255, 0}, kHeading3},
    {"azul3", "Azul", 2, 6, {0, 0, 255}, kHeading3},
    {"dorado1", "Oro", 2, 7, {255, 255, 192}, kHeading3},
    {"oro2", "Oro", 3, 6, {255, 255, 192}, kHeading4},
    {"plata2", "Plata", 3, 7, {224, 224, 224}, kHeading4},
}};

// An option's rectangle: the band's column at 120, 1320, 2520, 3720 twips, the row at
// 720 + 480 x row, 975 x 495 twips.
inline QRect expectedOptionRect(const ExpectedOption& option) {
    // Twips divided by 15: 120 gives 8, 1320 gives 88, 2520 gives 168 and 3720 gives 248.
    constexpr std::array<int, 4> kColumnLeft{8, 88, 168, 248};
    // For rojo2, column 1 and row 2 give left 88 and top 48 + 64 = 112. Rows are 32 apart but 33
    // high, so neighbours share one pixel row. The column is not range-checked and must be 0 to 3.
    return {kColumnLeft[static_cast<std::size_t>(option.column)], 48 + 32 * option.row, 65, 33};
}

// A nullptr caption keeps the control out of captions_data; Line1 and Line2 have one too.
struct ExpectedControl {
    const char* name;
    QRect pixels;
    const char* caption; // nullptr where the caption is drawn from the model
};

inline const std::array<ExpectedControl, 34> kExpectedControls{{
    {"Label1", {16, 8, 49, 25}, "1a. Franja (valor 1)"},
    {"Label2", {96, 8, 49, 33}, "2a. Franja (valor 2)"},
    {"Label3", {168, 8, 65, 25}, "3a. Franja (multiplicador)"},
    {"Label4", {256, 8, 57, 33}, "4a. Franja (tolerancia)"},
    {"Label5", {392, 8, 65, 17}, "Resultados:"},
    {"Label11", {344, 40, 81, 17}, "Lectura directa:"},
    {"Labeld", {424, 40, 49, 17}, nullptr},
    {"Label6", {480, 40, 9, 17}, "\u03A9"},
    {"Label12", {344, 72, 97, 17}, "Multiplo requerido:"},
    {"ko", {440, 64, 25, 17}, nullptr},
    {"Label9", {466, 64, 12, 17}, "k"},
    {"Label8", {480, 64, 9, 17}, "\u03A9"},
    {"mo", {448, 88, 17, 17}, nullptr},
    {"Label10", {466, 88, 12, 17}, "M"},
    {"Label7", {480, 88, 9, 17}, "\u03A9"},
    {"Label22", {344, 128, 57, 17}, "Tolerancia:"},
    {"tol", {440, 128, 33, 17}, nullptr},
    {"Label24", {480, 128, 17, 17}, "%"},
    {"Label13", {368, 176, 121, 33}, "Rangos de valores de acuerdo a la tolerancia:"},
    {"Label14", {352, 240, 49, 17}, "Maximo:"},
    {"max", {424, 240, 41, 17}, nullptr},
    {"Label18", {466, 240, 12, 17}, nullptr}, // its letter is the reading's to show
    {"Label21", {466, 240, 12, 17}, nullptr}, // its letter is the reading's to show
    {"Label16", {480, 240, 9, 17}, "\u03A9"},
    {"Label15", {352, 288, 41, 17}, "Minimo:"},
    {"min", {424, 288, 41, 17}, nullptr},
    {"Label19", {466, 288, 12, 17}, nullptr}, // its letter is the reading's to show
    {"Label20", {466, 288, 12, 17}, nullptr}, // its letter is the reading's to show
    {"Label17", {480, 288, 9, 17}, "\u03A9"},
    {"Line1", {336, 0, 1, 393}, nullptr},
    {"Line2", {336, 160, 169, 1}, nullptr},
    {"Command1", {344, 328, 41, 33}, "Salir"},
    {"otra", {392, 328, 65, 33}, "Otra vez!"},
    {"acercade", {464, 328, 33, 33}, "?"},
}};

// The tab index order of the options and buttons, lowest first.
inline const std::array<const char*, 32> kExpectedTabOrder{
    "violeta1", "azul1",     "verde1",   "amarillo1", "naranja1", "rojo1",    "cafe1",
    "otra",     "acercade",  "Command1", "oro2",      "blanco1",  "blanco2",  "naranja3",
    "plata2",   "amarillo3", "verde3",   "gris1",     "dorado1",  "cafe3",    "negro3",
    "rojo3",    "azul3",     "verde2",   "gris2",     "negro2",   "violeta2", "cafe2",
    "azul2",    "amarillo2", "naranja2", "rojo2"};

} // namespace tests
