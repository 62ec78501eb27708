#pragma once

// Form1 as data: its client size, every label, line and button as a row of twips, and the
// 29 band options placed by the colour table's grid (a column per band, a level per digit).
// Form1 builds itself from controls() and draws the reader's control model into it.

#include "layout_table.h"
#include "reader/colour_code_reader.h"
#include "reader/colour_table.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace windows::form1 {

inline constexpr TwipsSize kClientSize{7575, 5895};

// Every control of Form1: the fixed rows first, then the options in the colour table's
// order, so controls()[kFirstOptionRow + id] is option id.
std::span<const ControlSpec> controls();

// The rows the windows address by position, each checked against its name where the table
// is written: the result labels in reader::ResultLabel's order, the unit letters beside the
// limits in reader::UnitLabel's, and the buttons, the last of the fixed rows.
inline constexpr std::array<std::size_t, reader::kResultLabelNames.size()> kResultRows{6,  9,  12,
                                                                                       16, 20, 25};
inline constexpr std::array<std::size_t, reader::kUnitLabelNames.size()> kUnitRows{21, 26, 22, 27};
inline constexpr std::size_t kCommand1Row = 31;
inline constexpr std::size_t kOtraRow = 32;
inline constexpr std::size_t kAcercadeRow = 33;
inline constexpr std::size_t kFirstOptionRow = kAcercadeRow + 1;

// The option of a row, if the row is an option's; and the row of an option.
constexpr std::optional<reader::OptionId> optionOfRow(std::size_t row) {
    if (row < kFirstOptionRow || row >= kFirstOptionRow + reader::kOptionCount)
        return std::nullopt;
    return static_cast<reader::OptionId>(row - kFirstOptionRow);
}
constexpr std::size_t rowOfOption(reader::OptionId option) {
    return kFirstOptionRow + option;
}

// Where option id sits: its band's column, and its digit's level of the grid or the level of
// the colour beside it.
TwipsRect optionRect(reader::OptionId id);

// The order Tab walks the options and buttons, lowest tab index first.
std::span<const std::string_view> tabOrder();

inline constexpr std::string_view kCaption = "Tindaro";

// The buttons' names.
inline constexpr std::string_view kOtraName = "otra";
inline constexpr std::string_view kCommand1Name = "Command1";
inline constexpr std::string_view kAcercadeName = "acercade";

// The ohm sign, drawn as a character of the window's face at a size of its own.
inline constexpr std::string_view kOhmSign = "\u03A9";
inline constexpr double kOhmPointSize = 8.25;

} // namespace windows::form1
