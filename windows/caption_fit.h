#pragma once

// The step that makes the captions fit their controls, the same in both front-ends: from the
// size the window's font or the table gives, a quarter point smaller at a time down to 6
// points, the first size at which the toolkit's own measure says that the caption fits. Most
// captions fit at once and keep their size; the few that do not lose the least they must.
// Rows of one FitGroup share one size, the largest at which every one of them fits, so that
// what belongs together looks made by one hand; the band headings also break into as many
// lines each. Sizes are hundredths of a point, so that 8.25 points and the steps are exact.

#include "layout_table.h"

#include <functional>
#include <span>
#include <vector>

namespace windows {

inline constexpr int kSmallestHundredths = 600;
inline constexpr int kFitStepHundredths = 25;

int hundredthsOf(double points);

// fitsAt(hundredths) measures, in the toolkit, whether every text of a control fits at that
// size. The smallest size when none does.
int fittedHundredths(int startHundredths, const std::function<bool(int)>& fitsAt);

// What the toolkit measured of a row's texts (its caption, and its widest figure if it has
// one) at one size.
struct Measured {
    bool fits;
    int lines; // of the caption as the control breaks it
};

// Whether the row shows a caption the fit step sizes: labels, buttons and options.
bool showsCaption(const ControlSpec& control);

// The size of every row of table: for a row that shows no caption, its start size; for one
// alone, the first size that fits; for the rows of a group, the first size at which all of
// them fit, from the smallest of their start sizes. measure(row, hundredths) is the
// toolkit's, asked only for rows that show a caption.
std::vector<int>
fittedSizes(std::span<const ControlSpec> table, std::span<const int> startHundredths,
            const std::function<Measured(std::size_t row, int hundredths)>& measure);

} // namespace windows
