#pragma once

// Form1 as data: its client size, every label, line and button as a row of twips, and the
// 29 band options placed by the colour table's grid (a column per band, a row per digit).
// Form1 builds itself from controls() and draws the reader's control model into it.

#include "layout_table.h"
#include "reader/colour_table.h"

#include <span>
#include <string_view>

namespace windows::form1 {

inline constexpr TwipsSize kClientSize{7575, 5895};

// Every control of Form1: the fixed rows first, then the options in the colour table's
// order, so controls()[kFirstOptionRow + id] is option id.
std::span<const ControlSpec> controls();
inline constexpr std::size_t kFixedRowCount = 34;
inline constexpr std::size_t kFirstOptionRow = kFixedRowCount;

// Where option id sits: its band's column, its digit's row, or the row its exception names.
TwipsRect optionRect(reader::OptionId id);

// The order Tab walks the options and buttons, lowest tab index first.
std::span<const std::string_view> tabOrder();

// The caption of a band's heading label, which also describes its options to a screen
// reader.
std::string_view bandHeading(reader::Band band);

inline constexpr std::string_view kOhmSign = "\u03A9";

} // namespace windows::form1
