// Where the arrows and a lost focus take the keyboard among Form1's options, worked out from
// the reader's model, and the count of open message boxes that stops every action.

#include "reader/colour_code_reader.h"
#include "windows/message_box_gate.h"
#include "windows/option_focus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using reader::OptionId;

// As the result is not checked, a misspelt name here is undefined behaviour, not a failed test.
OptionId id(const char* name) {
    return *reader::findOption(name);
}

struct Step {
    const char* name;
    std::vector<const char*> clicks; // before the step
    const char* from;
    bool forward;
    const char* to; // nullptr: nowhere
};

class StepInColumn : public ::testing::TestWithParam<Step> {};

TEST_P(StepInColumn, MovesWithinTheBandOnOffer) {
    reader::ColourCodeReader reader;
    // Each click moves the offer on to the next band; one that was not taken would leave the step
    // to be tried in the wrong column.
    for (const char* name : GetParam().clicks)
        ASSERT_EQ(reader.click(id(name)), reader::ClickOutcome::Taken) << name;
    const auto next =
        windows::form1::stepInColumn(reader.model(), id(GetParam().from), GetParam().forward);
    if (GetParam().to == nullptr) {
        EXPECT_FALSE(next.has_value());
    } else {
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(reader::kOptions[*next].name, GetParam().to);
    }
}

// Steps go round the band on offer: down from blanco1 comes back to cafe1. The starting option
// need not be on offer: once rojo1 is chosen, a step down from it lands on negro2, the top of the
// second band. After the tolerance is chosen no band is left and the step gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, StepInColumn,
    ::testing::Values(
        Step{"DownTheFirstBand", {}, "cafe1", true, "rojo1"},
        Step{"UpTheFirstBand", {}, "rojo1", false, "cafe1"},
        Step{"WrapsAtTheBottom", {}, "blanco1", true, "cafe1"},
        Step{"WrapsAtTheTop", {}, "cafe1", false, "blanco1"},
        Step{"SecondBandStartsAtBlack", {"rojo1"}, "blanco2", true, "negro2"},
        Step{"GoldMultiplierSitsOnTheVioletRow", {"rojo1", "rojo2"}, "azul3", true, "dorado1"},
        Step{"FromGoldBackToBlue", {"rojo1", "rojo2"}, "dorado1", false, "azul3"},
        Step{"ToleranceColumnOfTwo", {"rojo1", "rojo2", "rojo3"}, "oro2", true, "plata2"},
        // A click that took its option off offer leaves the focus a place to step from.
        Step{"FromTheOptionJustChosen", {"rojo1"}, "rojo1", true, "negro2"},
        Step{"NothingOnOfferAfterTheResult",
             {"rojo1", "rojo2", "rojo3", "oro2"},
             "oro2",
             true,
             nullptr}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// First means first in the tab order, not the top of the column: violeta1 comes before cafe1.
// Clicking each answer brings up the next band, until the fourth click leaves nothing on offer.
TEST(FirstOnOffer, FollowsTheTabOrderOverWhatIsOffered) {
    reader::ColourCodeReader reader;
    EXPECT_EQ(windows::form1::firstOnOffer(reader.model()), id("violeta1"));
    reader.click(id("violeta1"));
    EXPECT_EQ(windows::form1::firstOnOffer(reader.model()), id("blanco2"));
    reader.click(id("blanco2"));
    EXPECT_EQ(windows::form1::firstOnOffer(reader.model()), id("naranja3"));
    reader.click(id("naranja3"));
    EXPECT_EQ(windows::form1::firstOnOffer(reader.model()), id("oro2"));
    reader.click(id("oro2"));
    EXPECT_FALSE(windows::form1::firstOnOffer(reader.model()).has_value());
}

// Boxes can nest, so the end of the inner one must not report that all are closed. The first check
// also needs every earlier OpenMessageBox to be gone.
TEST(MessageBoxGate, OpenWhileAnyBoxLives) {
    EXPECT_FALSE(windows::messageBoxOpen());
    {
        // The object needs a name: an unnamed temporary would be destroyed at the end of its own
        // statement and the gate would open at once.
        const windows::OpenMessageBox outer;
        EXPECT_TRUE(windows::messageBoxOpen());
        {
            const windows::OpenMessageBox inner;
            EXPECT_TRUE(windows::messageBoxOpen());
        }
        EXPECT_TRUE(windows::messageBoxOpen()); // the outer box still runs
    }
    EXPECT_FALSE(windows::messageBoxOpen());
}

} // namespace
