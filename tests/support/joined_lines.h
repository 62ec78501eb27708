#pragma once

// Lines of a failure's report in one message: "a; b; c".

#include <string>
#include <vector>

namespace tests {

inline std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += (all.empty() ? "" : "; ") + line;
    return all;
}

} // namespace tests
