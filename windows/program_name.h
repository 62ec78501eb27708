#pragma once

// The program's name as both front-ends show it: the application's name on Linux, the title
// of a message box that has none of its own, the box that says why the program ends.

#include <string_view>

namespace windows {

inline constexpr std::string_view kApplicationName = "Tindaro";

} // namespace windows
