#include "caption_fit.h"

#include <cmath>

namespace windows {

int hundredthsOf(double points) {
    return static_cast<int>(std::lround(points * 100));
}

int fittedHundredths(int startHundredths, const std::function<bool(int)>& fitsAt) {
    int size = startHundredths;
    while (!fitsAt(size) && size - kFitStepHundredths >= kSmallestHundredths)
        size -= kFitStepHundredths;
    return size;
}

} // namespace windows
