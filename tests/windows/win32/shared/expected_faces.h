#pragma once

// Which faces the run put into the prefix for the dialogs' face, "MS Shell Dlg 2": DejaVu
// Sans Condensed standing in for Tahoma, or Wine's own faces (fonts-wine), whose Tahoma has
// no ohm sign. The Wine script says which in TINDARO_EXPECTED_FACES ("dejavu" or "wine").

#include <cstdlib>
#include <string_view>

namespace tests::win32 {

inline bool withWinesOwnFaces() {
    const char* set = std::getenv("TINDARO_EXPECTED_FACES");
    return set != nullptr && std::string_view(set) == "wine";
}

} // namespace tests::win32
