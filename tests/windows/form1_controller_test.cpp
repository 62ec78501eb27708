// What Form1 does with a click, a key and a close, written once for both front-ends and
// driven here through a view of the tests' own: where the focus goes, what "Salir", "?" and
// "Otra vez!" ask of the window, and that nothing runs while a box is open, also a click
// that the box's own loop delivers.

#include "support/fake_form1.h"
#include "windows/message_box_gate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using reader::ClickOutcome;
using tests::FakeForm1;

struct ClickCase {
    const char* name;
    std::vector<const char*> before; // clicks, each taken
    const char* focused;             // the control with the focus at the click; nullptr: none
    const char* click;
    ClickOutcome outcome;
    const char* focusAfter; // nullptr: where it was
    int closes;
    int aboutsOpened;
};

void PrintTo(const ClickCase& row, std::ostream* out) {
    *out << row.name;
}

class Form1Click : public testing::TestWithParam<ClickCase> {};

TEST_P(Form1Click, DoesWhatTheControlSaysAndMovesTheFocusByTheRules) {
    const ClickCase& row = GetParam();
    FakeForm1 window;
    for (const char* name : row.before)
        ASSERT_EQ(window.click(name), ClickOutcome::Taken) << name;
    window.focus = row.focused ? std::optional(FakeForm1::rowOf(row.focused)) : std::nullopt;

    EXPECT_EQ(window.click(row.click), row.outcome);
    const std::optional<std::size_t> focus =
        row.focusAfter ? std::optional(FakeForm1::rowOf(row.focusAfter))
        : row.focused  ? std::optional(FakeForm1::rowOf(row.focused))
                       : std::nullopt;
    EXPECT_EQ(window.focus, focus);
    EXPECT_FALSE(window.focusByKeyboard);
    EXPECT_EQ(window.closes, row.closes);
    EXPECT_EQ(window.aboutsOpened, row.aboutsOpened);
    EXPECT_TRUE(window.drawn() == window.model()) << "the window shows what the reader holds";
}

const ClickCase kClicks[] = {
    // clang-format off
    {"ChosenOptionHandsTheFocusToTheNextBand", {}, "violeta1", "violeta1", ClickOutcome::Taken, "blanco2", 0, 0},
    {"HiddenFocusedOptionHandsItOnToo", {}, "rojo1", "cafe1", ClickOutcome::Taken, "blanco2", 0, 0},
    {"FocusOnAButtonStaysThere", {}, "otra", "rojo1", ClickOutcome::Taken, nullptr, 0, 0},
    {"NoFocusStaysNone", {}, nullptr, "rojo1", ClickOutcome::Taken, nullptr, 0, 0},
    {"CompleteReadingHandsItToTheFirstButton", {"rojo1", "rojo2", "rojo3"}, "oro2", "oro2", ClickOutcome::Taken, "otra", 0, 0},
    {"RejectedValueStartsOverAtTheFirstOption", {"gris1", "negro2", "rojo3"}, "oro2", "oro2", ClickOutcome::Rejected, "violeta1", 0, 0},
    {"OtraVezKeepsTheFocusOnItself", {"rojo1"}, "otra", "otra", ClickOutcome::Taken, nullptr, 0, 0},
    {"SalirClosesTheWindow", {}, "Command1", "Command1", ClickOutcome::Taken, nullptr, 1, 0},
    {"AcercadeOpensTheAbout", {}, "acercade", "acercade", ClickOutcome::Taken, nullptr, 0, 1},
    {"DisabledOptionIsIgnored", {}, "violeta1", "rojo2", ClickOutcome::Ignored, nullptr, 0, 0},
    {"HiddenOptionIsIgnored", {"rojo1"}, "blanco2", "cafe1", ClickOutcome::Ignored, nullptr, 0, 0},
    {"LabelIsIgnored", {}, nullptr, "Labeld", ClickOutcome::Ignored, nullptr, 0, 0},
    {"RowPastTheTableIsIgnored", {}, nullptr, "nadie", ClickOutcome::Ignored, nullptr, 0, 0},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Table, Form1Click, testing::ValuesIn(kClicks),
                         [](const auto& row) { return std::string(row.param.name); });

// A pointer's click on an option brings the focus with it, wherever it was: the focus goes
// once, straight to the next band, never to the option the click takes off offer.
TEST(Form1Controller, APointersClickMovesTheFocusOnceFromTheOption) {
    for (const char* focusedBefore : {"otra", "rojo1", "cafe1"}) {
        SCOPED_TRACE(focusedBefore);
        FakeForm1 window;
        window.focus = FakeForm1::rowOf(focusedBefore);
        window.focusMoves.clear();
        ASSERT_EQ(window.pointerClick("cafe1"), ClickOutcome::Taken);
        EXPECT_EQ(window.focusMoves, std::vector<std::size_t>{FakeForm1::rowOf("blanco2")});
    }
}

// The rejected value's box closes on a window that has already started over: as it goes,
// band 1 is on offer and the focus on its first option, put there once, so that the window
// hands the keyboard straight there. Under the box, the reading as it was made.
TEST(Form1Controller, TheRejectedValuesBoxClosesOnAReadingStartedOver) {
    for (const bool viewTellsTheClosing : {true, false}) {
        SCOPED_TRACE(viewTellsTheClosing ? "closing told" : "closing not told");
        FakeForm1 window;
        for (const char* colour : {"gris1", "negro2", "rojo3"})
            ASSERT_EQ(window.click(colour), ClickOutcome::Taken) << colour;
        const std::size_t oro = FakeForm1::rowOf("oro2");
        window.focus = oro;
        window.focusMoves.clear();
        window.closesBox = viewTellsTheClosing;
        ASSERT_EQ(window.click("oro2"), ClickOutcome::Rejected);
        ASSERT_EQ(window.shown.size(), 1U);
        const tests::ShownBox& box = window.shown[0];
        const reader::OptionId oro2 = *reader::findOption("oro2");
        EXPECT_FALSE(box.drawn.option(oro2).enabled);
        EXPECT_TRUE(box.drawn.option(oro2).value) << "the tolerance chosen shows its mark";
        EXPECT_EQ(box.drawn.caption(reader::ResultLabel::Labeld), "8000");
        if (viewTellsTheClosing) {
            EXPECT_TRUE(box.drawnAsItCloses == window.model()) << "started over as the box goes";
            EXPECT_TRUE(box.drawnAsItCloses.option(*reader::findOption("violeta1")).enabled);
            EXPECT_EQ(box.focusAsItCloses, FakeForm1::rowOf("violeta1"));
        }
        EXPECT_EQ(window.focusMoves, std::vector<std::size_t>{FakeForm1::rowOf("violeta1")});
        EXPECT_TRUE(window.drawn() == window.model());
    }
}

TEST(Form1Controller, StartsDrawnWithTheFocusOnTheFirstOption) {
    FakeForm1 window;
    EXPECT_TRUE(window.drawn() == reader::ControlModel());
    EXPECT_EQ(window.focus, FakeForm1::rowOf("violeta1"));
    EXPECT_FALSE(window.focusByKeyboard);
}

// A front-end makes its controls in these states; what start() draws must then change none.
// Every option is shown, and only band 1's can be chosen.
TEST(Form1Controller, StartsAsItsControlsAreMade) {
    const FakeForm1 window;
    const reader::ControlModel drawn = window.drawn();
    for (std::size_t row = 0; row < windows::form1::controls().size(); ++row) {
        const std::string_view name = windows::form1::controls()[row].name;
        SCOPED_TRACE(std::string(name));
        const windows::ControlStart start = windows::form1::startOf(row);
        if (const auto id = windows::form1::optionOfRow(row)) {
            const bool bandOne = reader::kOptions[*id].band == reader::Band::One;
            EXPECT_EQ(start, (windows::ControlStart{true, bandOne}));
            continue;
        }
        EXPECT_TRUE(start.enabled);
        for (std::size_t unit = 0; unit < reader::kUnitLabelNames.size(); ++unit) {
            if (reader::kUnitLabelNames[unit] == name) {
                EXPECT_EQ(start.visible, drawn.unitVisible(static_cast<reader::UnitLabel>(unit)));
            }
        }
    }
}

// The window is told of an option's face only when it changes: of none as it opens, in the
// faces it was made in; after rojo1, of band 2's ten, now offered, and of no other: band 1's
// others are hidden in the faces they had, rojo1 is chosen in the face it was offered in,
// and bands 3 and 4 still wait.
TEST(Form1Controller, AFaceIsDrawnOnlyWhenItChanges) {
    FakeForm1 window;
    EXPECT_TRUE(window.facesDrawn.empty());
    ASSERT_EQ(window.click("rojo1"), ClickOutcome::Taken);
    std::vector<std::string_view> drawn = window.facesDrawn;
    std::sort(drawn.begin(), drawn.end());
    const std::vector<std::string_view> expected{"amarillo2", "azul2",    "blanco2", "cafe2",
                                                 "gris2",     "naranja2", "negro2",  "rojo2",
                                                 "verde2",    "violeta2"};
    EXPECT_EQ(drawn, expected);
}

TEST(Form1Controller, ArrowsStepTheKeyboardFocusAlongTheBandOnOffer) {
    FakeForm1 window;
    window.controller.arrowKey(FakeForm1::rowOf("cafe1"), true);
    EXPECT_EQ(window.focus, FakeForm1::rowOf("rojo1"));
    EXPECT_TRUE(window.focusByKeyboard);
    window.focus.reset();
    window.controller.arrowKey(FakeForm1::rowOf("otra"), true); // no option: nothing
    EXPECT_EQ(window.focus, std::nullopt);
}

// Every control of the table, while a box is open: nothing runs, nothing is drawn, the
// window may not close.
TEST(Form1Controller, NothingRunsWhileABoxIsOpen) {
    FakeForm1 window;
    ASSERT_EQ(window.click("rojo1"), ClickOutcome::Taken);
    const reader::ControlModel before = window.model();
    window.focus = FakeForm1::rowOf("blanco2");
    {
        const windows::OpenMessageBox box;
        EXPECT_FALSE(window.controller.mayClose());
        for (std::size_t row = 0; row < windows::form1::controls().size(); ++row)
            EXPECT_EQ(window.controller.clicked(row), ClickOutcome::Ignored)
                << windows::form1::controls()[row].name;
    }
    EXPECT_TRUE(window.model() == before);
    EXPECT_TRUE(window.drawn() == before);
    EXPECT_EQ(window.focus, FakeForm1::rowOf("blanco2"));
    EXPECT_EQ(window.closes, 0);
    EXPECT_EQ(window.aboutsOpened, 0);
    EXPECT_TRUE(window.controller.mayClose());
}

// The rejected value's box runs a loop of its own, which still delivers clicks that come
// from outside the mouse and keyboard (a screen reader, a posted click).
TEST(Form1Controller, ClicksFromInsideTheRejectedValuesBoxDoNothing) {
    FakeForm1 window;
    std::vector<ClickOutcome> inside;
    window.whileBoxIsOpen = [&] {
        for (const char* name : {"otra", "Command1", "acercade", "violeta1", "oro2"})
            inside.push_back(window.click(name));
        EXPECT_FALSE(window.controller.mayClose());
    };
    for (const char* name : {"gris1", "negro2", "rojo3"})
        ASSERT_EQ(window.click(name), ClickOutcome::Taken);
    EXPECT_EQ(window.click("oro2"), ClickOutcome::Rejected);

    EXPECT_EQ(inside, std::vector<ClickOutcome>(5, ClickOutcome::Ignored));
    EXPECT_EQ(window.closes, 0);
    EXPECT_EQ(window.aboutsOpened, 0);
    ASSERT_EQ(window.shown.size(), 1U);
    EXPECT_EQ(window.shown[0].drawn.caption(reader::ResultLabel::Labeld), "8000");
    // Back at band 1 after the box, drawn so.
    EXPECT_TRUE(window.drawn() == window.model());
    EXPECT_TRUE(window.model().option(*reader::findOption("violeta1")).enabled);
    EXPECT_EQ(window.model().caption(reader::ResultLabel::Labeld), "");
}

} // namespace
