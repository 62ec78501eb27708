#pragma once

// The logical DPI the run set for the screen: the Wine script runs the DPI tests once at
// 96 and once more at 144 (LogPixels), and says which in TINDARO_EXPECTED_DPI.

#include <cstdlib>
#include <string>

namespace tests::win32 {

inline int expectedDpi() {
    const char* set = std::getenv("TINDARO_EXPECTED_DPI");
    return set == nullptr ? 96 : std::stoi(set);
}

} // namespace tests::win32
