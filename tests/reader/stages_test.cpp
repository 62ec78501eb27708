#include "../support/recording_messages.h"
#include "reader/colour_code_reader.h"
#include "stage_oracle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = runtime::Variant::Kind;

class StagesTest : public ::testing::Test {
protected:
    // Clicks each name in turn, checking the whole window against the oracle each time.
    void clickAll(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            SCOPED_TRACE("after " + name);
            const bool accepted = m_oracle.accepts(name) || name == "otra";
            EXPECT_EQ(m_reader.click(name), accepted);
            m_oracle.click(name);
            ASSERT_TRUE(tests::matchesOracle(m_reader.model(), m_oracle));
        }
    }
    const reader::OptionState& option(const std::string& name) const {
        return m_reader.model().option(*reader::findOption(name));
    }

    tests::RecordingMessages m_messages;
    reader::ColourCodeReader m_reader{m_messages};
    tests::StageOracle m_oracle;
};

TEST_F(StagesTest, EachHandlerMovesToTheNextStage) {
    ASSERT_TRUE(tests::matchesOracle(m_reader.model(), m_oracle));
    const struct {
        const char* name;
        std::vector<std::string> clicks;
        int stage;
        const char* marked;
    } cases[] = {
        {"band_1_chosen", {"amarillo1"}, 1, "amarillo1"},
        {"band_2_chosen", {"amarillo1", "violeta2"}, 2, "violeta2"},
        {"band_3_digits_chosen", {"amarillo1", "violeta2", "rojo3"}, 3, "rojo3"},
        {"gold_multiplier_chosen", {"amarillo1", "violeta2", "dorado1"}, 3, "dorado1"},
        {"gold_tolerance_result", {"amarillo1", "violeta2", "rojo3", "oro2"}, 4, "oro2"},
        {"silver_tolerance_result", {"rojo1", "rojo2", "negro3", "plata2"}, 4, "plata2"},
        {"reset_in_band_1", {"otra"}, 0, nullptr},
        {"reset_in_band_2", {"rojo1", "otra"}, 0, "rojo1"},
        {"reset_in_band_3", {"rojo1", "rojo2", "otra"}, 0, "rojo2"},
        {"reset_in_band_4", {"rojo1", "rojo2", "azul3", "otra"}, 0, "azul3"},
        {"reset_after_result", {"rojo1", "rojo2", "azul3", "oro2", "otra"}, 0, "oro2"},
        {"rejected_value_resets", {"gris1", "negro2", "rojo3", "oro2"}, 0, "oro2"},
    };
    for (const auto& [name, clicks, stage, marked] : cases) {
        SCOPED_TRACE(name);
        clickAll(clicks);
        EXPECT_EQ(m_oracle.stage(), stage);
        if (marked) {
            EXPECT_TRUE(option(marked).value);
        }
        clickAll({"otra"});
    }
}

TEST_F(StagesTest, ClicksAWindowNeverDeliversChangeNothing) {
    const struct {
        const char* name;
        std::vector<std::string> before;
        const char* click;
    } cases[] = {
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
    for (const auto& [name, before, click] : cases) {
        SCOPED_TRACE(name);
        clickAll(before);
        const reader::ControlModel model = m_reader.model();
        const std::string lectura = m_reader.variables().lectura.text();
        EXPECT_FALSE(m_reader.click(click));
        EXPECT_EQ(m_reader.model(), model);
        EXPECT_EQ(m_reader.variables().lectura.text(), lectura);
        clickAll({"otra"});
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(StagesTest, ClickingTheMarkedOptionAgainAfterAResetRunsItsHandler) {
    clickAll({"rojo1", "otra"});
    ASSERT_TRUE(option("rojo1").value);
    clickAll({"rojo1"});
    EXPECT_EQ(m_oracle.stage(), 1);
    EXPECT_EQ(m_reader.variables().valor1.text(), "2");
}

TEST_F(StagesTest, ThirdBandMakesTheDirectReading) {
    const struct {
        const char* name;
        std::vector<std::string> clicks;
        Kind kind;
        const char* lectura;
    } cases[] = {
        {"yellow_violet_red", {"amarillo1", "violeta2", "rojo3"}, Kind::Text, "4700"},
        {"brown_black_brown", {"cafe1", "negro2", "cafe3"}, Kind::Text, "100"},
        {"brown_black_black", {"cafe1", "negro2", "negro3"}, Kind::Text, "10"},
        {"red_red_brown_appends_integer_zero", {"rojo1", "rojo2", "cafe3"}, Kind::Text, "220"},
        {"grey_red_blue_eight_characters", {"gris1", "rojo2", "azul3"}, Kind::Text, "82000000"},
        {"brown_red_gold_is_a_double", {"cafe1", "rojo2", "dorado1"}, Kind::Double, "1.2"},
        {"yellow_violet_gold", {"amarillo1", "violeta2", "dorado1"}, Kind::Double, "4.7"},
        {"brown_black_gold_is_whole", {"cafe1", "negro2", "dorado1"}, Kind::Double, "1"},
    };
    for (const auto& [name, clicks, kind, lectura] : cases) {
        SCOPED_TRACE(name);
        clickAll(clicks);
        const auto& vars = m_reader.variables();
        EXPECT_EQ(vars.valor1.kind(), Kind::Int16);
        EXPECT_EQ(vars.valor2.kind(), Kind::Int16);
        EXPECT_EQ(vars.lectura.kind(), kind);
        EXPECT_EQ(vars.lectura.text(), lectura);
        clickAll({"otra"});
    }
}

TEST_F(StagesTest, BrownMultiplierZerosAreTheIntegerZero) {
    clickAll({"rojo1", "rojo2", "cafe3"});
    EXPECT_EQ(m_reader.variables().ceros.kind(), Kind::Int16);
    clickAll({"otra", "rojo1", "rojo2", "negro3"});
    EXPECT_EQ(m_reader.variables().ceros.kind(), Kind::Text);
    EXPECT_EQ(m_reader.variables().ceros.text(), "");
}

TEST_F(StagesTest, ResetLeavesEmptyTextAndKeepsTheLastRange) {
    clickAll({"amarillo1", "violeta2", "rojo3", "oro2", "otra"});
    const auto& vars = m_reader.variables();
    for (const runtime::Variant* value : {&vars.valor1, &vars.valor2, &vars.ceros, &vars.lectura}) {
        EXPECT_EQ(value->kind(), Kind::Text);
        EXPECT_EQ(value->text(), "");
    }
    EXPECT_EQ(vars.largo.text(), "4");
    EXPECT_EQ(vars.maximo.text(), "4.935");
    EXPECT_DOUBLE_EQ(vars.minimo, 4.465);
}

} // namespace
