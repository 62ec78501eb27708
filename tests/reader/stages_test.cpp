/*
 * Drives a fake window and the stage oracle with the same clicks and compares them after each one.
 * Table rows bring a reading to a given stage, reset it from there, or try a click that must be
 * refused; further tests look at the reader's variables, which the oracle does not model. The
 * oracle decides whether a click counts and the window must agree, so both have to see the same
 * names in the same order.
 */
#include "reader/colour_code_reader.h"
#include "stage_oracle.h"
#include "support/fake_form1.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Kind = runtime::Variant::Kind;
using reader::ClickOutcome;
using reader::ResultLabel;

// Holds one window and its oracle in step. A test may click m_window directly where the click is
// ignored; any other click has to go through clickAll, or the two drift apart.
class StagesTest : public ::testing::Test {
protected:
    // Clicks each name in turn, checking what the click came to and the whole window
    // against the oracle each time.
    void clickAll(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            SCOPED_TRACE("after " + name);
            // Asked before the oracle is clicked, since the click moves its stage and the same
            // name would then be refused. "otra" belongs to no band, so accepts() says no to it
            // and it is let through by name.
            const bool accepted = m_oracle.accepts(name) || name == "otra";
            const bool rejected = m_oracle.click(name);
            const ClickOutcome want = !accepted  ? ClickOutcome::Ignored
                                      : rejected ? ClickOutcome::Rejected
                                                 : ClickOutcome::Taken;
            EXPECT_EQ(m_window.click(name), want);
            ASSERT_TRUE(tests::matchesOracle(m_window.model(), m_oracle));
        }
    }
    // The name must be one that findOption knows, as its result is dereferenced without a test.
    const reader::OptionState& option(const std::string& name) const {
        return m_window.model().option(*reader::findOption(name));
    }

    tests::FakeForm1 m_window;
    tests::StageOracle m_oracle;
};

struct StageCase {
    const char* name;
    std::vector<std::string> clicks;
    int stage;
    // Null where no option is marked; the check is then skipped.
    const char* marked;
    std::size_t boxes; // rejected-value boxes the clicks bring up
};

void PrintTo(const StageCase& row, std::ostream* out) {
    *out << row.name;
}

class StageTableTest : public StagesTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageTableTest, EachHandlerMovesToTheNextStage) {
    const auto& [name, clicks, stage, marked, boxes] = GetParam();
    ASSERT_TRUE(tests::matchesOracle(m_window.model(), m_oracle));
    clickAll(clicks);
    EXPECT_EQ(m_oracle.stage(), stage);
    if (marked) {
        EXPECT_TRUE(option(marked).value);
    }
    ASSERT_EQ(m_window.boxes.size(), boxes);
    for (const auto& box : m_window.boxes) {
        // The box is shown over the results of the reading, with the tolerance marked.
        EXPECT_FALSE(box.caption(ResultLabel::Labeld).empty());
        EXPECT_FALSE(box.caption(ResultLabel::tol).empty());
        // A row that brings up a box has to end with its tolerance click, since the last name is
        // the one looked for here.
        EXPECT_TRUE(box.option(*reader::findOption(clicks.back())).value);
    }
    // From whatever stage the row reached, the reset must bring back band 1 and no further box.
    clickAll({"otra"});
    EXPECT_EQ(m_window.boxes.size(), boxes);
}

// The mark outlives a reset: after rojo1 and otra the stage is 0 and rojo1 is still marked. In the
// last row grey and black give 80, outside E12, so the fourth click ends at stage 0 with one box.
const StageCase kStageCases[] = {
    {"band_1_chosen", {"amarillo1"}, 1, "amarillo1", 0},
    {"band_2_chosen", {"amarillo1", "violeta2"}, 2, "violeta2", 0},
    {"band_3_digits_chosen", {"amarillo1", "violeta2", "rojo3"}, 3, "rojo3", 0},
    {"gold_multiplier_chosen", {"amarillo1", "violeta2", "dorado1"}, 3, "dorado1", 0},
    {"gold_tolerance_result", {"amarillo1", "violeta2", "rojo3", "oro2"}, 4, "oro2", 0},
    {"silver_tolerance_result", {"rojo1", "rojo2", "negro3", "plata2"}, 4, "plata2", 0},
    {"reset_in_band_1", {"otra"}, 0, nullptr, 0},
    {"reset_in_band_2", {"rojo1", "otra"}, 0, "rojo1", 0},
    {"reset_in_band_3", {"rojo1", "rojo2", "otra"}, 0, "rojo2", 0},
    {"reset_in_band_4", {"rojo1", "rojo2", "azul3", "otra"}, 0, "azul3", 0},
    {"reset_after_result", {"rojo1", "rojo2", "azul3", "oro2", "otra"}, 0, "oro2", 0},
    {"rejected_value_resets", {"gris1", "negro2", "rojo3", "oro2"}, 0, "oro2", 1},
};

INSTANTIATE_TEST_SUITE_P(Stages, StageTableTest, ::testing::ValuesIn(kStageCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct RefusedClick {
    const char* name;
    std::vector<std::string> before;
    const char* click;
};

void PrintTo(const RefusedClick& row, std::ostream* out) {
    *out << row.name;
}

class RefusedClickTest : public StagesTest, public ::testing::WithParamInterface<RefusedClick> {};

TEST_P(RefusedClickTest, ClicksAWindowNeverDeliversChangeNothing) {
    const auto& [name, before, click] = GetParam();
    clickAll(before);
    const reader::ControlModel model = m_window.model();
    // lectura is kept with the reader's variables and not in the model, so comparing models alone
    // would miss a change to it.
    const std::string lectura = m_window.variables().lectura.text();
    EXPECT_EQ(m_window.click(click), ClickOutcome::Ignored);
    EXPECT_EQ(m_window.model(), model);
    EXPECT_EQ(m_window.variables().lectura.text(), lectura);
    clickAll({"otra"});
    EXPECT_TRUE(m_window.boxes.empty());
}

const RefusedClick kRefusedClicks[] = {
    {"disabled_band_2_at_start", {}, "negro2"},
    {"disabled_tolerance_at_start", {}, "oro2"},
    {"hidden_band_1_option", {"rojo1"}, "cafe1"},
    {"chosen_option_is_disabled", {"rojo1"}, "rojo1"},
    {"gold_multiplier_in_band_2", {"rojo1"}, "dorado1"},
    {"hidden_multiplier", {"rojo1", "rojo2", "rojo3"}, "azul3"},
    {"hidden_tolerance_after_result", {"rojo1", "rojo2", "rojo3", "oro2"}, "plata2"},
    {"unknown_name", {"rojo1"}, "morado1"},
    {"empty_name", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Refused, RefusedClickTest, ::testing::ValuesIn(kRefusedClicks),
                         [](const auto& row) { return std::string(row.param.name); });

// A reset leaves rojo1 marked while band 1 is offered again. The second click on it changes no
// mark, yet it must still count and store the digit 2.
TEST_F(StagesTest, ClickingTheMarkedOptionAgainAfterAResetRunsItsHandler) {
    clickAll({"rojo1", "otra"});
    ASSERT_TRUE(option("rojo1").value);
    clickAll({"rojo1"});
    EXPECT_EQ(m_oracle.stage(), 1);
    EXPECT_EQ(m_window.variables().valor1.text(), "2");
}

struct DirectReading {
    const char* name;
    std::vector<std::string> clicks;
    Kind kind;
    const char* lectura;
};

void PrintTo(const DirectReading& row, std::ostream* out) {
    *out << row.name;
}

class DirectReadingTest : public StagesTest, public ::testing::WithParamInterface<DirectReading> {};

TEST_P(DirectReadingTest, ThirdBandMakesTheDirectReading) {
    const auto& [name, clicks, kind, lectura] = GetParam();
    clickAll(clicks);
    const auto& vars = m_window.variables();
    EXPECT_EQ(vars.valor1.kind(), Kind::Int16);
    EXPECT_EQ(vars.valor2.kind(), Kind::Int16);
    EXPECT_EQ(vars.lectura.kind(), kind);
    EXPECT_EQ(vars.lectura.text(), lectura);
    clickAll({"otra"});
}

// The kind tells how the reading was made: a text for black to blue, a double for gold. Brown,
// black and gold therefore give the double 1, written "1" with no decimals.
const DirectReading kDirectReadings[] = {
    {"yellow_violet_red", {"amarillo1", "violeta2", "rojo3"}, Kind::Text, "4700"},
    {"brown_black_brown", {"cafe1", "negro2", "cafe3"}, Kind::Text, "100"},
    {"brown_black_black", {"cafe1", "negro2", "negro3"}, Kind::Text, "10"},
    {"red_red_brown_appends_integer_zero", {"rojo1", "rojo2", "cafe3"}, Kind::Text, "220"},
    {"grey_red_blue_eight_characters", {"gris1", "rojo2", "azul3"}, Kind::Text, "82000000"},
    {"brown_red_gold_is_a_double", {"cafe1", "rojo2", "dorado1"}, Kind::Double, "1.2"},
    {"yellow_violet_gold", {"amarillo1", "violeta2", "dorado1"}, Kind::Double, "4.7"},
    {"brown_black_gold_is_whole", {"cafe1", "negro2", "dorado1"}, Kind::Double, "1"},
};

INSTANTIATE_TEST_SUITE_P(Readings, DirectReadingTest, ::testing::ValuesIn(kDirectReadings),
                         [](const auto& row) { return std::string(row.param.name); });

// Joining hides the difference in kind: the integer 0 after "22" still reads "220". The kind of
// ceros is therefore checked directly, for brown and then for black, which adds no zeros at all.
TEST_F(StagesTest, BrownMultiplierZerosAreTheIntegerZero) {
    clickAll({"rojo1", "rojo2", "cafe3"});
    EXPECT_EQ(m_window.variables().ceros.kind(), Kind::Int16);
    clickAll({"otra", "rojo1", "rojo2", "negro3"});
    EXPECT_EQ(m_window.variables().ceros.kind(), Kind::Text);
    EXPECT_EQ(m_window.variables().ceros.text(), "");
}

TEST_F(StagesTest, ResetLeavesEmptyTextAndKeepsTheLastRange) {
    clickAll({"amarillo1", "violeta2", "rojo3", "oro2", "otra"});
    const auto& vars = m_window.variables();
    for (const runtime::Variant* value : {&vars.valor1, &vars.valor2, &vars.ceros, &vars.lectura}) {
        EXPECT_EQ(value->kind(), Kind::Text);
        EXPECT_EQ(value->text(), "");
    }
    // These three are not cleared by the reset: largo is the length of "4700", and maximo and
    // minimo are 4.7 × 1.05 and 4.7 × 0.95.
    EXPECT_EQ(vars.largo.text(), "4");
    EXPECT_EQ(vars.maximo.text(), "4.935");
    // minimo is a plain double, unlike the Variants above, and is compared to within a few units
    // in the last place.
    EXPECT_DOUBLE_EQ(vars.minimo, 4.465);
}

} // namespace
