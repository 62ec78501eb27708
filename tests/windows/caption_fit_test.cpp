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

// fittedSizes over a small table: each row says the largest size its caption fits at and
// how many lines it breaks into above and at or below a size.
struct RowFit {
    windows::ControlKind kind;
    windows::FitGroup group;
    int start;
    int largestThatFits;
    int linesAbove;     // lines of the caption above breakAt
    int linesAtOrBelow; // and at or below it
    int breakAt;
};

struct SizesCase {
    const char* name;
    std::vector<RowFit> rows;
    std::vector<int> sizes;
};

class FittedSizes : public testing::TestWithParam<SizesCase> {};

TEST_P(FittedSizes, GiveEachGroupTheLargestSizeAllOfItFits) {
    const SizesCase& row = GetParam();
    std::vector<windows::ControlSpec> table;
    std::vector<int> starts;
    for (const RowFit& fit : row.rows) {
        table.push_back({.kind = fit.kind, .fitGroup = fit.group});
        starts.push_back(fit.start);
    }
    const auto sizes = windows::fittedSizes(table, starts, [&](std::size_t at, int hundredths) {
        const RowFit& fit = row.rows[at];
        EXPECT_NE(fit.kind, windows::ControlKind::Line) << "a line was measured";
        return windows::Measured{hundredths <= fit.largestThatFits,
                                 hundredths > fit.breakAt ? fit.linesAbove : fit.linesAtOrBelow};
    });
    EXPECT_EQ(sizes, row.sizes);
}

using windows::ControlKind;
using windows::FitGroup;

INSTANTIATE_TEST_SUITE_P(
    Table, FittedSizes,
    testing::Values(
        // Two rows of one group that fit at 8 and 7 points share 7; a row of no group beside
        // them keeps its own 6.5.
        SizesCase{"AGroupSharesTheSizeOfItsTightestRow",
                  {{ControlKind::Label, FitGroup::Figures, 800, 800, 1, 1, 0},
                   {ControlKind::Label, FitGroup::Figures, 800, 700, 1, 1, 0},
                   {ControlKind::Label, FitGroup::None, 800, 650, 1, 1, 0}},
                  {700, 700, 650}},
        SizesCase{"AGroupStartsFromItsSmallestStart",
                  {{ControlKind::Label, FitGroup::OhmSigns, 825, 900, 1, 1, 0},
                   {ControlKind::Label, FitGroup::OhmSigns, 800, 900, 1, 1, 0}},
                  {800, 800}},
        // Both fit at 8 points, but in 2 and 3 lines: the headings go down until both break
        // into two.
        SizesCase{"HeadingsGoDownUntilTheyBreakIntoAsManyLines",
                  {{ControlKind::Label, FitGroup::BandHeadings, 800, 800, 2, 2, 0},
                   {ControlKind::Label, FitGroup::BandHeadings, 800, 800, 3, 2, 750}},
                  {750, 750}},
        // Other groups may break into any lines.
        SizesCase{"OnlyHeadingsShareTheirLines",
                  {{ControlKind::Label, FitGroup::RangeCaptions, 800, 800, 1, 1, 0},
                   {ControlKind::Label, FitGroup::RangeCaptions, 800, 800, 2, 2, 0}},
                  {800, 800}},
        SizesCase{"ALineKeepsItsStartAndIsNeverMeasured",
                  {{ControlKind::Line, FitGroup::None, 800, 0, 1, 1, 0},
                   {ControlKind::Button, FitGroup::None, 800, 775, 1, 1, 0}},
                  {800, 775}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
