#pragma once

// The step that makes a caption fit its control, the same in both front-ends: from the size
// the window's font or the table gives, a quarter point smaller at a time down to 6 points,
// the first size at which the toolkit's own measure says that the caption fits. Most
// captions fit at once and keep their size; the few that do not lose the least they must.
// Sizes are hundredths of a point, so that 8.25 points and the quarter steps are exact.

#include <functional>

namespace windows {

inline constexpr int kSmallestHundredths = 600;
inline constexpr int kFitStepHundredths = 25;

int hundredthsOf(double points);

// fitsAt(hundredths) measures, in the toolkit, whether every text of the control fits at
// that size. The smallest size when none does.
int fittedHundredths(int startHundredths, const std::function<bool(int)>& fitsAt);

} // namespace windows
