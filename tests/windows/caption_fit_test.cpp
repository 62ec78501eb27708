// The fit step both front-ends share: from the starting size a quarter point smaller at a
// time, the first size the toolkit's measure accepts, never below 6 points.

#include "windows/caption_fit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FitCase {
    const char* name;
    int start;
    int largestThatFits; // the measure accepts this size and every smaller one
    int fitted;
};

class CaptionFit : public testing::TestWithParam<FitCase> {};

TEST_P(CaptionFit, TakesTheFirstSizeThatFits) {
    const FitCase& row = GetParam();
    std::vector<int> measured;
    const int fitted = windows::fittedHundredths(row.start, [&](int hundredths) {
        measured.push_back(hundredths);
        return hundredths <= row.largestThatFits;
    });
    EXPECT_EQ(fitted, row.fitted);
    // Every size measured on the way is a quarter point below the one before.
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured.front(), row.start);
    for (std::size_t i = 1; i < measured.size(); ++i)
        EXPECT_EQ(measured[i], measured[i - 1] - windows::kFitStepHundredths);
}

INSTANTIATE_TEST_SUITE_P(Table, CaptionFit,
                         testing::Values(FitCase{"FitsAtOnce", 800, 800, 800},
                                         FitCase{"OneStepDown", 800, 790, 775},
                                         FitCase{"OhmSignsFromEightAndAQuarter", 825, 800, 800},
                                         FitCase{"DownToSixPoints", 800, 600, 600},
                                         FitCase{"NeverBelowSixPoints", 800, 100, 600},
                                         FitCase{"AStartBelowSixIsKept", 550, 100, 550}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CaptionFit, HundredthsOfAPointAreExact) {
    EXPECT_EQ(windows::hundredthsOf(8.25), 825);
    EXPECT_EQ(windows::hundredthsOf(7.5), 750);
}

} // namespace
