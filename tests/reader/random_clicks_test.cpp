#include "reader/colour_code_reader.h"
#include "stage_oracle.h"
#include "support/fake_form1.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Long random sequences of clicks on anything at all, hidden and disabled options and
// "otra" included; after every one the window must be in a sound stage.
TEST(RandomClicksTest, EveryClickLeavesTheWindowInASoundStage) {
    std::vector<std::string> names{"otra", "otra", "nadie"};
    for (const auto& band : tests::kBandNames)
        for (const auto name : band)
            names.emplace_back(name);

    using reader::ClickOutcome;
    using reader::ResultLabel;
    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
        tests::FakeForm1 window;
        tests::StageOracle oracle;
        std::size_t rejected = 0;
        std::size_t shown = 0; // results left on the panel
        for (int i = 0; i < 3000; ++i) {
            const std::string& name = names[pick(random)];
            const bool accepted = oracle.accepts(name) || name == "otra";
            const bool rejects = oracle.click(name);
            const ClickOutcome want = !accepted ? ClickOutcome::Ignored
                                      : rejects ? ClickOutcome::Rejected
                                                : ClickOutcome::Taken;
            ASSERT_EQ(window.click(name), want) << "click " << i << " on " << name;
            rejected += rejects ? 1 : 0;
            shown += accepted && !rejects && oracle.stage() == 4 ? 1 : 0;
            ASSERT_TRUE(tests::matchesOracle(window.model(), oracle))
                << "click " << i << " on " << name;
            // And the window was told to show exactly that.
            ASSERT_TRUE(window.drawn() == window.model()) << "click " << i << " on " << name;
            ASSERT_EQ(window.boxes.size(), rejected) << "click " << i << " on " << name;
            if (rejects) {
                // The box went up over the results of the reading just made.
                const reader::ControlModel& box = window.boxes.back();
                ASSERT_FALSE(box.caption(ResultLabel::Labeld).empty()) << "click " << i;
                ASSERT_FALSE(box.caption(ResultLabel::tol).empty()) << "click " << i;
            }
        }
        EXPECT_GT(rejected, 0U); // the walk did reach the check, both ways
        EXPECT_GT(shown, 0U);
    }
}

} // namespace
