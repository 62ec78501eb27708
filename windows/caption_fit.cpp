/*
 * Picks a font size for each row that shows a caption by trying sizes downwards until the caller's
 * measurement accepts one. fittedSizes gathers the rows that must share a size and hands
 * fittedHundredths one combined test for them. Nothing is kept between calls.
 */
#include "caption_fit.h"

#include <algorithm>
#include <cmath>

namespace windows {

namespace {

bool sharesLineBreaks(FitGroup group) {
    return group == FitGroup::BandHeadings;
}

} // namespace

int hundredthsOf(double points) {
    // Rounding keeps a product that lands just under a whole number from being cut to one
    // hundredth less.
    return static_cast<int>(std::lround(points * 100));
}

int fittedHundredths(int startHundredths, const std::function<bool(int)>& fitsAt) {
    int size = startHundredths;
    // The bound is checked before the step is taken, so 610 stays 610, as 585 would be under 600.
    // That last size is returned even though fitsAt refused it.
    while (!fitsAt(size) && size - kFitStepHundredths >= kSmallestHundredths)
        size -= kFitStepHundredths;
    return size;
}

bool showsCaption(const ControlSpec& control) {
    return control.kind == ControlKind::Label || control.kind == ControlKind::Button ||
           control.kind == ControlKind::Option;
}

std::vector<int>
fittedSizes(std::span<const ControlSpec> table, std::span<const int> startHundredths,
            const std::function<Measured(std::size_t row, int hundredths)>& measure) {
    std::vector<int> sizes(startHundredths.begin(), startHundredths.end());
    std::vector<bool> done(table.size(), false);
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (done[row] || !showsCaption(table[row]))
            continue;
        // The row alone, or every row of its group.
        std::vector<std::size_t> members{row};
        const FitGroup group = table[row].fitGroup;
        // Searching forward is enough: an earlier row of the same group would already have marked
        // this one done.
        for (std::size_t other = row + 1; group != FitGroup::None && other < table.size();
             ++other) {
            if (table[other].fitGroup == group && showsCaption(table[other]))
                members.push_back(other);
        }
        int start = sizes[row];
        for (const std::size_t member : members)
            start = std::min(start, sizes[member]);
        const int fitted = fittedHundredths(start, [&](int hundredths) {
            int lines = 0;
            for (const std::size_t member : members) {
                const Measured measured = measure(member, hundredths);
                if (!measured.fits)
                    return false;
                // Headings of 1 and 2 lines refuse a size at which both fit; 0 means none is
                // measured yet.
                if (sharesLineBreaks(group) && lines != 0 && measured.lines != lines)
                    return false;
                lines = measured.lines;
            }
            return true;
        });
        for (const std::size_t member : members) {
            sizes[member] = fitted;
            done[member] = true;
        }
    }
    return sizes;
}

} // namespace windows
