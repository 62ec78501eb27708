// What a screen reader says of a reading as it is made: the results panel in its order,
// each figure with the units shown beside it, from the outcomes the reading rules give.

#include "support/fake_form1.h"
#include "windows/spoken_reading.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using reader::ClickOutcome;
using tests::FakeForm1;

struct ReadingCase {
    const char* name;
    std::vector<const char*> colours;
    const char* spoken;
};

void PrintTo(const ReadingCase& row, std::ostream* out) {
    *out << row.name;
}

class SpokenReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(SpokenReading, ReadsThePanelInItsOrderWithTheUnitsShown) {
    const ReadingCase& row = GetParam();
    FakeForm1 window;
    for (const char* colour : row.colours)
        ASSERT_EQ(window.click(colour), ClickOutcome::Taken) << colour;
    EXPECT_EQ(windows::form1::spokenReading(window.model()), row.spoken);
}

const ReadingCase kReadings[] = {
    {"Kilo",
     {"amarillo1", "violeta2", "rojo3", "oro2"},
     "Lectura directa: 4700 ohmios. Multiplo requerido: 4.7 k ohmios. Tolerancia: 5 %. "
     "Maximo: 4.935 k ohmios. Minimo: 4.465 k ohmios"},
    {"Mega",
     {"cafe1", "negro2", "verde3", "oro2"},
     "Lectura directa: 1000000 ohmios. Multiplo requerido: 1 M ohmios. Tolerancia: 5 %. "
     "Maximo: 1.05 M ohmios. Minimo: 0.95 M ohmios"},
    {"OhmsHaveNoScaledFigure",
     {"rojo1", "rojo2", "cafe3", "plata2"},
     "Lectura directa: 220 ohmios. Tolerancia: 10 %. Maximo: 242 ohmios. Minimo: 198 ohmios"},
    {"GoldMultiplier",
     {"amarillo1", "violeta2", "dorado1", "oro2"},
     "Lectura directa: 4.7 ohmios. Tolerancia: 5 %. Maximo: 4.935 ohmios. Minimo: 4.465 ohmios"},
    {"NoneBeforeTheFourthColour", {"amarillo1", "violeta2", "rojo3"}, ""},
    {"NoneAfterOtraVez", {"amarillo1", "violeta2", "rojo3", "oro2", "otra"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, SpokenReading, testing::ValuesIn(kReadings),
                         [](const auto& row) { return std::string(row.param.name); });

// The control the focus goes to describes the reading before the focus lands on it, and
// no longer once "Otra vez!" starts over.
TEST(SpokenReading, IsTheDescriptionOfWhereTheFocusGoesWhileTheReadingStands) {
    FakeForm1 window;
    for (const char* colour : {"amarillo1", "violeta2", "rojo3"})
        ASSERT_EQ(window.click(colour), ClickOutcome::Taken) << colour;
    EXPECT_TRUE(window.descriptions.empty());
    const std::size_t oro = FakeForm1::rowOf("oro2");
    const std::size_t otra = FakeForm1::rowOf("otra");
    window.focus = oro;
    ASSERT_EQ(window.click("oro2"), ClickOutcome::Taken);
    ASSERT_EQ(window.descriptions.size(), 1U);
    EXPECT_EQ(window.descriptions[0].row, otra);
    EXPECT_EQ(window.descriptions[0].text,
              "Lectura directa: 4700 ohmios. Multiplo requerido: 4.7 k ohmios. Tolerancia: 5 %. "
              "Maximo: 4.935 k ohmios. Minimo: 4.465 k ohmios");
    EXPECT_EQ(window.descriptions[0].focusAsGiven, oro);
    EXPECT_EQ(window.focus, otra);

    ASSERT_EQ(window.click("otra"), ClickOutcome::Taken);
    ASSERT_EQ(window.descriptions.size(), 2U);
    EXPECT_EQ(window.descriptions[1].row, otra);
    EXPECT_EQ(window.descriptions[1].text, "");
    // The next reading's choices describe nothing.
    ASSERT_EQ(window.click("amarillo1"), ClickOutcome::Taken);
    EXPECT_EQ(window.descriptions.size(), 2U);
}

// A rejected value is told by its box, and the reading starts over: nothing describes it.
TEST(SpokenReading, ARejectedValueIsNotDescribed) {
    FakeForm1 window;
    for (const char* colour : {"gris1", "negro2", "rojo3"})
        ASSERT_EQ(window.click(colour), ClickOutcome::Taken) << colour;
    ASSERT_EQ(window.click("oro2"), ClickOutcome::Rejected);
    EXPECT_EQ(window.shown.size(), 1U);
    EXPECT_TRUE(window.descriptions.empty());
}

} // namespace
