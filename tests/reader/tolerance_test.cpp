/*
 * Checks what a complete four-band reading leaves on the results panel, and what becomes of that
 * panel when its two digits are not an E12 pair. Most tests drive a FakeForm1 by option name:
 * read() starts a new reading and clicks the bands in order, then expectOutcome() compares
 * captions, unit labels and one reader variable with a table row. Accepted rows look at the live
 * model, while rejected rows look at the model kept with the box and then at the emptied window.
 * The last test drives ColourCodeReader directly, where the results stay until reset() is called.
 */
#include "reader/colour_code_reader.h"
#include "support/band_options.h"
#include "support/fake_form1.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using reader::ClickOutcome;
using reader::ResultLabel;
using reader::UnitLabel;

// The scale the panel shows its figures in; None means that all four unit labels checked below
// stay hidden.
enum class Unit { None, Kilo, Mega };

// One complete reading and everything the panel must show for it. Captions are compared as text,
// so "4.70" would not match "4.7".
struct Outcome {
    const char* name;
    // One option for each band, in band order with the tolerance last; read() relies on that order
    // when it decides which click may be rejected.
    std::vector<std::string> clicks;
    const char* labeld;
    // The number of characters in labeld, counting the point: 4 for "4700", 3 for "4.7".
    int largo;
    // The nominal value in thousands, or empty when the reading is not shown in k; 47000 gives
    // "47".
    const char* ko;
    const char* mo;
    Unit unit;
    // Limits in the scale given by unit, not in ohms. For 4700 with 5 percent they are 4.7 + 0.235
    // = "4.935" and 4.7 - 0.235 = "4.465".
    const char* max;
    const char* min;
    const char* tol;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name for a parameter,
// instead of dumping the bytes of the struct.
void PrintTo(const Outcome& row, std::ostream* out) {
    *out << row.name;
}

// Every result caption empty and every unit label hidden, as after a reset.
void expectEmptyPanel(const reader::ControlModel& model) {
    // The casts here and in the unit loop rely on the enumerators following the order of the name
    // tables. Looping over the tables brings a newly listed label into the check.
    for (std::size_t label = 0; label < reader::kResultLabelNames.size(); ++label)
        EXPECT_EQ(model.caption(static_cast<ResultLabel>(label)), "")
            << reader::kResultLabelNames[label];
    for (std::size_t unit = 0; unit < reader::kUnitLabelNames.size(); ++unit)
        EXPECT_FALSE(model.unitVisible(static_cast<UnitLabel>(unit)))
            << reader::kUnitLabelNames[unit];
}

// Holds the window and the two steps the parameterized tests share. GoogleTest builds a new
// fixture for each test, so no reading carries over from one row to the next.
class ToleranceTest : public ::testing::Test {
protected:
    // A fresh reading; every click but the tolerance is taken, and the tolerance comes to
    // `last`.
    void read(const std::vector<std::string>& clicks, ClickOutcome last = ClickOutcome::Taken) {
        // Starting over first lets one test call read() several times, even when the previous
        // reading is still on the panel.
        ASSERT_EQ(m_window.click("otra"), ClickOutcome::Taken);
        for (std::size_t i = 0; i < clicks.size(); ++i) {
            // Only the final click is compared with `last`. An earlier click that is ignored or
            // rejected stops the sequence there, and the message names the option.
            const ClickOutcome want = i + 1 == clicks.size() ? last : ClickOutcome::Taken;
            ASSERT_EQ(m_window.click(clicks[i]), want) << clicks[i];
        }
    }
    // Takes the model as a parameter so that the same checks serve the live window and the copy
    // kept with a box.
    void expectOutcome(const reader::ControlModel& model, const Outcome& want) {
        EXPECT_EQ(model.caption(ResultLabel::Labeld), want.labeld);
        // Read from the live window even when model is a kept copy. For a rejected row this
        // happens after the box has closed, so the row also requires largo to outlast the return
        // to band 1.
        EXPECT_EQ(m_window.variables().largo.text(), std::to_string(want.largo));
        EXPECT_EQ(model.caption(ResultLabel::ko), want.ko);
        EXPECT_EQ(model.caption(ResultLabel::mo), want.mo);
        EXPECT_EQ(model.caption(ResultLabel::max), want.max);
        EXPECT_EQ(model.caption(ResultLabel::min), want.min);
        EXPECT_EQ(model.caption(ResultLabel::tol), want.tol);
        // Label18 and Label19 must appear together for k, and Label21 and Label20 together for M.
        // Comparing with the expected unit also proves that the other pair is hidden.
        EXPECT_EQ(model.unitVisible(UnitLabel::Label18), want.unit == Unit::Kilo);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label19), want.unit == Unit::Kilo);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label21), want.unit == Unit::Mega);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label20), want.unit == Unit::Mega);
    }

    tests::FakeForm1 m_window;
};

// Readings whose digits are in E12: the results stay on the panel and no box is shown.
class PreferredReadingTest : public ToleranceTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(PreferredReadingTest, FillsTheResults) {
    read(GetParam().clicks);
    expectOutcome(m_window.model(), GetParam());
    EXPECT_TRUE(m_window.boxes.empty());
}

// Yellow, violet and every multiplier, with both tolerances.
const Outcome kYellowVioletOutcomes[] = {
    // clang-format off
    {"black_gold",    {"amarillo1", "violeta2", "negro3", "oro2"},    "47", 2, "", "", Unit::None, "49.35", "44.65", "5"},
    {"black_silver",  {"amarillo1", "violeta2", "negro3", "plata2"},  "47", 2, "", "", Unit::None, "51.7", "42.3", "10"},
    {"brown_gold",    {"amarillo1", "violeta2", "cafe3", "oro2"},     "470", 3, "", "", Unit::None, "493.5", "446.5", "5"},
    {"brown_silver",  {"amarillo1", "violeta2", "cafe3", "plata2"},   "470", 3, "", "", Unit::None, "517", "423", "10"},
    {"red_gold",      {"amarillo1", "violeta2", "rojo3", "oro2"},     "4700", 4, "4.7", "", Unit::Kilo, "4.935", "4.465", "5"},
    {"red_silver",    {"amarillo1", "violeta2", "rojo3", "plata2"},   "4700", 4, "4.7", "", Unit::Kilo, "5.17", "4.23", "10"},
    {"orange_gold",   {"amarillo1", "violeta2", "naranja3", "oro2"},  "47000", 5, "47", "", Unit::Kilo, "49.35", "44.65", "5"},
    {"orange_silver", {"amarillo1", "violeta2", "naranja3", "plata2"}, "47000", 5, "47", "", Unit::Kilo, "51.7", "42.3", "10"},
    {"yellow_gold",   {"amarillo1", "violeta2", "amarillo3", "oro2"}, "470000", 6, "470", "", Unit::Kilo, "493.5", "446.5", "5"},
    {"yellow_silver", {"amarillo1", "violeta2", "amarillo3", "plata2"}, "470000", 6, "470", "", Unit::Kilo, "517", "423", "10"},
    {"green_gold",    {"amarillo1", "violeta2", "verde3", "oro2"},    "4700000", 7, "", "4.7", Unit::Mega, "4.935", "4.465", "5"},
    {"green_silver",  {"amarillo1", "violeta2", "verde3", "plata2"},  "4700000", 7, "", "4.7", Unit::Mega, "5.17", "4.23", "10"},
    {"blue_gold",     {"amarillo1", "violeta2", "azul3", "oro2"},     "47000000", 8, "", "47", Unit::Mega, "49.35", "44.65", "5"},
    {"blue_silver",   {"amarillo1", "violeta2", "azul3", "plata2"},   "47000000", 8, "", "47", Unit::Mega, "51.7", "42.3", "10"},
    {"gold_gold",     {"amarillo1", "violeta2", "dorado1", "oro2"},   "4.7", 3, "", "", Unit::None, "4.935", "4.465", "5"},
    {"gold_silver",   {"amarillo1", "violeta2", "dorado1", "plata2"}, "4.7", 3, "", "", Unit::None, "5.17", "4.23", "10"},
    // clang-format on
};

// Readings at the edges: a zero before the point, a whole scaled figure, the widest reading.
const Outcome kEdgeOutcomes[] = {
    // clang-format off
    {"one_ohm_below_one",      {"cafe1", "negro2", "dorado1", "plata2"}, "1", 1, "", "", Unit::None, "1.1", "0.9", "10"},
    {"one_kilo_whole",         {"cafe1", "negro2", "rojo3", "oro2"},     "1000", 4, "1", "", Unit::Kilo, "1.05", "0.95", "5"},
    {"one_mega_whole",         {"cafe1", "negro2", "verde3", "oro2"},    "1000000", 7, "", "1", Unit::Mega, "1.05", "0.95", "5"},
    {"widest_reading",         {"gris1", "rojo2", "azul3", "plata2"},    "82000000", 8, "", "82", Unit::Mega, "90.2", "73.8", "10"},
    {"gold_twelve_tenths",     {"cafe1", "rojo2", "dorado1", "oro2"},    "1.2", 3, "", "", Unit::None, "1.26", "1.14", "5"},
    {"thirty_three_ohms",      {"naranja1", "naranja2", "negro3", "oro2"}, "33", 2, "", "", Unit::None, "34.65", "31.35", "5"},
    // clang-format on
};

// Turns the row's name into the test's name, so names must be unique within a table and use only
// letters, digits and underscores.
const auto kRowName = [](const auto& row) { return std::string(row.param.name); };

INSTANTIATE_TEST_SUITE_P(YellowViolet, PreferredReadingTest,
                         ::testing::ValuesIn(kYellowVioletOutcomes), kRowName);
INSTANTIATE_TEST_SUITE_P(Edges, PreferredReadingTest, ::testing::ValuesIn(kEdgeOutcomes), kRowName);

TEST_F(ToleranceTest, ChosenToleranceStaysAndTheOtherIsHidden) {
    // Red and red give 22, an E12 pair, so the reading is accepted and the panel stays as the
    // tolerance click left it.
    read({"rojo1", "rojo2", "rojo3", "plata2"});
    const auto& model = m_window.model();
    const auto& plata2 = model.option(*reader::findOption("plata2"));
    const auto& oro2 = model.option(*reader::findOption("oro2"));
    EXPECT_TRUE(plata2.visible && !plata2.enabled && plata2.value);
    EXPECT_FALSE(oro2.visible || oro2.value);
    // Hidden options keep their Enabled; none that can be seen can be clicked.
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id)
        EXPECT_FALSE(model.option(id).visible && model.option(id).enabled)
            << reader::kOptions[id].name;
}

// Readings whose digits are not in E12: the box is shown over the filled panel, and the
// window is back at band 1 with an empty panel once it is closed.
class RejectedReadingTest : public ToleranceTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(RejectedReadingTest, ValueOutsideE12IsShownThenRejected) {
    read(GetParam().clicks, ClickOutcome::Rejected);
    // Must be a fatal check, since the next line indexes the first box.
    ASSERT_EQ(m_window.shown.size(), 1U);
    const tests::ShownBox& box = m_window.shown[0];
    EXPECT_EQ(box.prompt, "Valor de resistencia no comercial intentelo de nuevo.");
    EXPECT_EQ(box.title, "Error del usuario (ya que el programador es muy bueno...)");
    {
        SCOPED_TRACE("under the box");
        // On the screen, not only drawn: the box is read over the results it refers to.
        EXPECT_TRUE(box.painted);
        // The row describes the filled panel, so it is compared with the model kept with the box;
        // the window's own panel is expected to be empty by now.
        expectOutcome(box.drawn, GetParam());
    }
    const auto& model = m_window.drawn();
    expectEmptyPanel(model);
    for (const auto& offered : tests::optionsOf(reader::Band::One)) {
        const auto& state = model.option(*reader::findOption(offered.name));
        EXPECT_TRUE(state.visible && state.enabled) << offered.name;
    }
}

// The digit pairs are 80, 80, 99 and 11, none of them in E12. The limits are still worked out: 99
// with the gold multiplier is 9.9, and 5 percent of it gives 9.9 + 0.495 = 10.395 and 9.405.
const Outcome kRejectedOutcomes[] = {
    // clang-format off
    {"grey_black_kilo_gold",        {"gris1", "negro2", "rojo3", "oro2"},      "8000", 4, "8", "", Unit::Kilo, "8.4", "7.6", "5"},
    {"grey_black_ohms_silver",      {"gris1", "negro2", "negro3", "plata2"},   "80", 2, "", "", Unit::None, "88", "72", "10"},
    {"white_white_gold_multiplier", {"blanco1", "blanco2", "dorado1", "oro2"}, "9.9", 3, "", "", Unit::None, "10.395", "9.405", "5"},
    {"brown_one_mega",              {"cafe1", "cafe2", "verde3", "plata2"},    "1100000", 7, "", "1.1", Unit::Mega, "1.21", "0.99", "10"},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(OutsideE12, RejectedReadingTest, ::testing::ValuesIn(kRejectedOutcomes),
                         kRowName);

class PreferredPairsTest : public ToleranceTest,
                           public ::testing::WithParamInterface<const char*> {};

// Makes two accepted readings in a row, 22 and then 47, in the same window. The final caption must
// belong to the second one alone: 47 times 100 is 4700 whichever tolerance is chosen.
TEST_P(PreferredPairsTest, PassWithTheTolerance) {
    const char* tolerance = GetParam();
    read({"rojo1", "rojo2", "negro3", tolerance});
    read({"amarillo1", "violeta2", "rojo3", tolerance});
    EXPECT_TRUE(m_window.boxes.empty());
    EXPECT_EQ(m_window.model().caption(ResultLabel::Labeld), "4700");
}

// The parameter is itself the option name, so kRowName, which needs a name member, does not fit
// here.
INSTANTIATE_TEST_SUITE_P(Tolerances, PreferredPairsTest, ::testing::Values("oro2", "plata2"),
                         [](const auto& row) { return std::string(row.param); });

// The reader itself, with no window: a rejected reading stays in the model, and nothing can
// be clicked, until the caller has shown the box and resets.
TEST(RejectedClickTest, ResultsStayInTheModelUntilReset) {
    EXPECT_EQ(reader::kRejectedPrompt, "Valor de resistencia no comercial intentelo de nuevo.");
    EXPECT_EQ(reader::kRejectedTitle, "Error del usuario (ya que el programador es muy bueno...)");

    reader::ColourCodeReader colourReader;
    for (const char* name : {"gris1", "negro2", "rojo3"})
        ASSERT_EQ(colourReader.click(*reader::findOption(name)), ClickOutcome::Taken) << name;
    // The pair is 80, so the rejection comes only with the tolerance; the three clicks before it
    // are taken like those of any other reading.
    ASSERT_EQ(colourReader.click(*reader::findOption("oro2")), ClickOutcome::Rejected);

    // Run once after the rejection and again after the ignored clicks. It captures the reader by
    // reference, so each run sees the current state.
    const auto expectResults = [&colourReader] {
        const auto& model = colourReader.model();
        EXPECT_EQ(model.caption(ResultLabel::Labeld), "8000");
        EXPECT_EQ(model.caption(ResultLabel::ko), "8");
        EXPECT_EQ(model.caption(ResultLabel::mo), "");
        EXPECT_EQ(model.caption(ResultLabel::max), "8.4");
        EXPECT_EQ(model.caption(ResultLabel::min), "7.6");
        EXPECT_EQ(model.caption(ResultLabel::tol), "5");
        EXPECT_TRUE(model.unitVisible(UnitLabel::Label18));
        EXPECT_TRUE(model.unitVisible(UnitLabel::Label19));
        EXPECT_TRUE(model.option(*reader::findOption("oro2")).value);
        EXPECT_EQ(colourReader.variables().valor1.text(), "8");
        EXPECT_EQ(colourReader.variables().lectura.text(), "8000");
        for (reader::OptionId id = 0; id < reader::kOptionCount; ++id)
            EXPECT_FALSE(model.option(id).visible && model.option(id).enabled)
                << reader::kOptions[id].name;
    };
    {
        SCOPED_TRACE("after the rejected click");
        expectResults();
    }
    // Nothing on the panel can be clicked while the box is up.
    const reader::ControlModel rejected = colourReader.model();
    // One option each from the first, second and tolerance bands. The answer must be Ignored, not
    // a second Rejected, which would call for another box.
    for (const char* name : {"cafe1", "negro2", "plata2"})
        EXPECT_EQ(colourReader.click(*reader::findOption(name)), ClickOutcome::Ignored) << name;
    // The model was copied before these clicks; a reference would compare the model with itself
    // and could not fail.
    EXPECT_EQ(colourReader.model(), rejected);
    {
        SCOPED_TRACE("after ignored clicks");
        // Repeated because it also covers valor1 and lectura, which are reader variables and not
        // part of the model compared above.
        expectResults();
    }

    colourReader.reset();
    const auto& model = colourReader.model();
    expectEmptyPanel(model);
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(reader::kOptions[id].name);
        EXPECT_TRUE(model.option(id).visible);
        // After a reset the options of every band are visible again, but only those of band 1 can
        // be clicked.
        EXPECT_EQ(model.option(id).enabled, reader::kOptions[id].band == reader::Band::One);
    }
    EXPECT_EQ(colourReader.variables().lectura.text(), "");
    // Shows that the reset also ends the state in which clicks are ignored: cafe1 was refused
    // above and is taken now.
    EXPECT_EQ(colourReader.click(*reader::findOption("cafe1")), ClickOutcome::Taken);
}

} // namespace
