#include "../support/recording_messages.h"
#include "reader/colour_code_reader.h"
#include "stage_oracle.h"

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

    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
        tests::RecordingMessages messages;
        reader::ColourCodeReader reader(messages);
        tests::StageOracle oracle;
        std::size_t rejected = 0;
        for (int i = 0; i < 3000; ++i) {
            const std::string& name = names[pick(random)];
            const bool accepted = oracle.accepts(name) || name == "otra";
            ASSERT_EQ(reader.click(name), accepted) << "click " << i << " on " << name;
            rejected += oracle.click(name) ? 1 : 0;
            ASSERT_TRUE(tests::matchesOracle(reader.model(), oracle))
                << "click " << i << " on " << name;
            ASSERT_EQ(messages.shown.size(), rejected) << "click " << i << " on " << name;
        }
        EXPECT_GT(rejected, 0U); // the walk did reach the check, both ways
    }
}

} // namespace
