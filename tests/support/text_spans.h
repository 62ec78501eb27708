#pragma once

// Where each shown label's text lies across its line, as the toolkit measured and aligned it,
// and which neighbours on one line come too close: a unit letter that runs into its ohm sign
// ("MΩ") or into its figure reads as one smudge. Both front-ends' tests measure the spans in
// their own toolkit and ask the same question here.

#include <string>
#include <vector>

namespace tests {

// In pixels of the window's client area; right is where the text's advance ends.
struct TextSpan {
    std::string name;
    double left;
    double right;
    double top;
    double bottom;
};

// "a|b" for each pair of spans that share some of their height and whose texts are less than
// minGap apart across, or overlap.
inline std::vector<std::string> touchingNeighbours(const std::vector<TextSpan>& spans,
                                                   double minGap) {
    std::vector<std::string> touching;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const TextSpan& a = spans[i];
            const TextSpan& b = spans[j];
            const bool sameLine = a.top < b.bottom && b.top < a.bottom;
            const double gap = a.left < b.left ? b.left - a.right : a.left - b.right;
            if (sameLine && gap < minGap)
                touching.push_back(a.name + "|" + b.name);
        }
    }
    return touching;
}

} // namespace tests
