// Every complete reading the window allows, checked against what the colour code itself
// says: (10·d1 + d2) × multiplier, scaled to kilo- or mega-ohms, and the range ± f.

#include "reader/colour_code_reader.h"
#include "stage_oracle.h"
#include "support/fake_form1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using reader::ResultLabel;
using reader::UnitLabel;

// Indexed by the place of the option in the third row of tests::kBandNames, black to blue and then
// gold, so both must keep the same order.
constexpr std::array<double, 8> kMultipliers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 0.1};
constexpr std::array<double, 2> kTolerances{0.05, 0.10};
constexpr std::array<const char*, 2> kToleranceCaptions{"5", "10"};

// The whole text has to be a number: strtod stops at the first character it cannot use, which must
// then be the terminator. Empty text would pass that test, so it has a check of its own.
double readBack(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

// Agrees to within what 15 significant digits can hold.
::testing::AssertionResult nearlyEqual(const std::string& text, double expected) {
    const double got = readBack(text);
    // The margin grows with the figure: for 4700 it is 4.7e-11.
    if (std::fabs(got - expected) <= std::fabs(expected) * 1e-14)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" is not " << expected;
}

void checkResults(const reader::ControlModel& model, double value, double factor,
                  const char* tolerance) {
    // The limits belong to the larger unit: 1000 gives divisor 1e3 and scaled 1, while 990 stays
    // in plain ohms.
    const double divisor = value >= 1e6 ? 1e6 : value >= 1e3 ? 1e3 : 1;
    const double scaled = value / divisor;
    EXPECT_TRUE(nearlyEqual(model.caption(ResultLabel::Labeld), value));
    // Below 10 there are just the gold multiplier's readings, 1 to 9.9; from 10 up the value
    // stands for a whole number, so lround loses nothing.
    if (value >= 10) { // a digit reading is shown as its digits, not as a rounded double
        EXPECT_EQ(model.caption(ResultLabel::Labeld), std::to_string(std::lround(value)));
    }

    const bool kilo = divisor == 1e3;
    const bool mega = divisor == 1e6;
    EXPECT_EQ(model.caption(ResultLabel::ko).empty(), !kilo);
    EXPECT_EQ(model.caption(ResultLabel::mo).empty(), !mega);
    if (kilo) {
        EXPECT_TRUE(nearlyEqual(model.caption(ResultLabel::ko), scaled));
    }
    if (mega) {
        EXPECT_TRUE(nearlyEqual(model.caption(ResultLabel::mo), scaled));
    }
    EXPECT_LE(
        std::max(model.caption(ResultLabel::ko).size(), model.caption(ResultLabel::mo).size()), 3U);

    // The range is stated in the unit of the scaled figure: 4700 at 5 % gives 4.935 and 4.465.
    EXPECT_TRUE(nearlyEqual(model.caption(ResultLabel::max), scaled * (1 + factor)));
    EXPECT_TRUE(nearlyEqual(model.caption(ResultLabel::min), scaled * (1 - factor)));
    EXPECT_EQ(model.caption(ResultLabel::tol), tolerance);

    EXPECT_EQ(model.unitVisible(UnitLabel::Label18), kilo);
    EXPECT_EQ(model.unitVisible(UnitLabel::Label19), kilo);
    EXPECT_EQ(model.unitVisible(UnitLabel::Label21), mega);
    EXPECT_EQ(model.unitVisible(UnitLabel::Label20), mega);
}

// Runs 9 × 10 × 8 × 2 = 1440 readings through a single window, with the oracle clicked in step, so
// that state left behind by one reading can show up in the next.
TEST(AllReadingsTest, EveryCompleteReadingMatchesTheColourCode) {
    using reader::ClickOutcome;
    tests::FakeForm1 window;
    tests::StageOracle oracle;
    const auto& bands = tests::kBandNames;
    for (std::size_t first = 0; first < bands[0].size(); ++first) {
        for (std::size_t second = 0; second < bands[1].size(); ++second) {
            for (std::size_t multiplier = 0; multiplier < bands[2].size(); ++multiplier) {
                for (std::size_t tolerance = 0; tolerance < bands[3].size(); ++tolerance) {
                    const std::string name =
                        std::string(bands[0][first]) + "," + std::string(bands[1][second]) + "," +
                        std::string(bands[2][multiplier]) + "," + std::string(bands[3][tolerance]);
                    SCOPED_TRACE(name);
                    // A rejected reading leaves its box in the list, so the list is emptied for
                    // the size checks below to count this reading alone.
                    window.boxes.clear();

                    // The first band starts at brown, worth 1, and the second at black, worth 0:
                    // yellow at index 3 and violet at index 7 give 10 × 4 + 7 = 47.
                    const int digits = static_cast<int>(10 * (first + 1) + second);
                    const double value = digits * kMultipliers[multiplier];
                    const bool preferred =
                        std::find(tests::kE12Pairs.begin(), tests::kE12Pairs.end(), digits) !=
                        tests::kE12Pairs.end();
                    const ClickOutcome last =
                        preferred ? ClickOutcome::Taken : ClickOutcome::Rejected;
                    for (const auto option : {bands[0][first], bands[1][second],
                                              bands[2][multiplier], bands[3][tolerance]}) {
                        const bool rejected = oracle.click(option);
                        // Option names differ between the bands, so comparing names is enough to
                        // pick out the tolerance click, the one that can end in a rejection.
                        const ClickOutcome want =
                            option == bands[3][tolerance] ? last : ClickOutcome::Taken;
                        ASSERT_EQ(rejected, want == ClickOutcome::Rejected) << option;
                        ASSERT_EQ(window.click(option), want) << option;
                    }

                    if (preferred) {
                        EXPECT_TRUE(window.boxes.empty());
                        checkResults(window.model(), value, kTolerances[tolerance],
                                     kToleranceCaptions[tolerance]);
                        // An accepted result stays on the panel until this click; after a
                        // rejection the window has reset itself.
                        ASSERT_EQ(window.click("otra"), ClickOutcome::Taken);
                        oracle.click("otra");
                    } else {
                        ASSERT_EQ(window.boxes.size(), 1U);
                        // The window's own model is empty again by now, so the figures are read
                        // from the model kept when the box was shown.
                        checkResults(window.boxes[0], value, kTolerances[tolerance],
                                     kToleranceCaptions[tolerance]);
                    }
                    // Either way the window is back at band 1 with an empty panel.
                    ASSERT_EQ(oracle.stage(), 0);
                    ASSERT_TRUE(tests::matchesOracle(window.model(), oracle));
                }
            }
        }
    }
}

} // namespace
