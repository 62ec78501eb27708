#include "../support/recording_messages.h"
#include "reader/colour_code_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using reader::ResultLabel;
using reader::UnitLabel;

enum class Unit { None, Kilo, Mega };

struct Outcome {
    const char* name;
    std::vector<std::string> clicks;
    const char* labeld;
    int largo;
    const char* ko;
    const char* mo;
    Unit unit;
    const char* max;
    const char* min;
    const char* tol;
};

class ToleranceTest : public ::testing::Test {
protected:
    void read(const std::vector<std::string>& clicks) {
        m_reader.click("otra");
        for (const auto& name : clicks)
            ASSERT_TRUE(m_reader.click(name)) << name;
    }
    void expectOutcome(const Outcome& want) {
        const auto& model = m_reader.model();
        EXPECT_EQ(model.caption(ResultLabel::Labeld), want.labeld);
        EXPECT_EQ(m_reader.variables().largo.text(), std::to_string(want.largo));
        EXPECT_EQ(model.caption(ResultLabel::ko), want.ko);
        EXPECT_EQ(model.caption(ResultLabel::mo), want.mo);
        EXPECT_EQ(model.caption(ResultLabel::max), want.max);
        EXPECT_EQ(model.caption(ResultLabel::min), want.min);
        EXPECT_EQ(model.caption(ResultLabel::tol), want.tol);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label18), want.unit == Unit::Kilo);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label19), want.unit == Unit::Kilo);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label21), want.unit == Unit::Mega);
        EXPECT_EQ(model.unitVisible(UnitLabel::Label20), want.unit == Unit::Mega);
    }

    tests::RecordingMessages m_messages;
    reader::ColourCodeReader m_reader{m_messages};
};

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

TEST_F(ToleranceTest, FillsTheResultsForEveryMultiplier) {
    for (const auto& outcome : kYellowVioletOutcomes) {
        SCOPED_TRACE(outcome.name);
        read(outcome.clicks);
        expectOutcome(outcome);
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(ToleranceTest, EdgeReadings) {
    for (const auto& outcome : kEdgeOutcomes) {
        SCOPED_TRACE(outcome.name);
        read(outcome.clicks);
        expectOutcome(outcome);
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(ToleranceTest, ChosenToleranceStaysAndTheOtherIsHidden) {
    read({"rojo1", "rojo2", "rojo3", "plata2"});
    const auto& model = m_reader.model();
    const auto& plata2 = model.option(*reader::findOption("plata2"));
    const auto& oro2 = model.option(*reader::findOption("oro2"));
    EXPECT_TRUE(plata2.visible && !plata2.enabled && plata2.value);
    EXPECT_FALSE(oro2.visible || oro2.value);
    // Hidden options keep their Enabled; none that can be seen can be clicked.
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id)
        EXPECT_FALSE(model.option(id).visible && model.option(id).enabled)
            << reader::kOptions[id].name;
}

TEST_F(ToleranceTest, ValueOutsideE12IsShownThenRejected) {
    const struct {
        const char* name;
        std::vector<std::string> clicks;
        const char* labeld;
    } cases[] = {
        {"grey_black_kilo_gold", {"gris1", "negro2", "rojo3", "oro2"}, "8000"},
        {"grey_black_ohms_silver", {"gris1", "negro2", "negro3", "plata2"}, "80"},
        {"white_white_gold_multiplier", {"blanco1", "blanco2", "dorado1", "oro2"}, "9.9"},
        {"brown_one_mega", {"cafe1", "cafe2", "verde3", "plata2"}, "1100000"},
    };
    for (const auto& [name, clicks, labeld] : cases) {
        SCOPED_TRACE(name);
        m_messages.shown.clear();
        std::string shownReading;
        m_messages.onShow = [&] { shownReading = m_reader.model().caption(ResultLabel::Labeld); };
        read(clicks);
        ASSERT_EQ(m_messages.shown.size(), 1U);
        EXPECT_EQ(m_messages.shown[0].prompt,
                  "Valor de resistencia no comercial intentelo de nuevo.");
        EXPECT_EQ(m_messages.shown[0].title,
                  "Error del usuario (ya que el programador es muy bueno...)");
        EXPECT_EQ(shownReading, labeld);
        const auto& model = m_reader.model();
        EXPECT_EQ(model.caption(ResultLabel::Labeld), "");
        EXPECT_EQ(model.caption(ResultLabel::max), "");
        EXPECT_FALSE(model.unitVisible(UnitLabel::Label18) ||
                     model.unitVisible(UnitLabel::Label21));
        EXPECT_TRUE(model.option(*reader::findOption("cafe1")).enabled);
    }
}

TEST_F(ToleranceTest, PreferredPairsPassWithBothTolerances) {
    for (const char* tolerance : {"oro2", "plata2"}) {
        SCOPED_TRACE(tolerance);
        m_messages.shown.clear();
        read({"rojo1", "rojo2", "negro3", tolerance});
        read({"amarillo1", "violeta2", "rojo3", tolerance});
        EXPECT_TRUE(m_messages.shown.empty());
        EXPECT_EQ(m_reader.model().caption(ResultLabel::Labeld), "4700");
    }
}

} // namespace
