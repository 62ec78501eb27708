#pragma once

// frmAbout as data: its client size, its place on the screen and every control as a row of
// twips, through the same layout table and twips scale as Form1.

#include "layout_table.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace windows::frm_about {

inline constexpr std::string_view kCaption = "Acerca de Tindaro";
inline constexpr TwipsSize kClientSize{5160, 4170};
// Where the dialog opens, from the screen's top-left corner.
inline constexpr int kScreenLeft = 2340;
inline constexpr int kScreenTop = 1935;

std::span<const ControlSpec> controls();
inline constexpr std::string_view kOkName = "cmdOK";
inline constexpr std::string_view kSysInfoName = "cmdSysInfo";
// Their rows, checked against the names where the table is written.
inline constexpr std::size_t kOkRow = 6;
inline constexpr std::size_t kSysInfoRow = 7;
// Lowest tab index first.
std::span<const std::string_view> tabOrder();

} // namespace windows::frm_about
