// Whole readings on the running Form1, clicked through its options: after every click
// each option's state, the results panel and the unit labels must be what the reader's
// model holds. Rejected values open the program's box over the filled panel; "Otra vez!"
// and the box's OK go back to band 1; clicks on what the user cannot click change nothing.

#include "control_windows.h"
#include "driven_form1.h"
#include "message_box_view.h"
#include "tindaro_process.h"
#include "windows/form1_layout.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tests::win32;
using Clicks = std::vector<std::string_view>;

class Form1ReadingsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1"; }

    std::string shown(std::string_view name) const {
        return textOf(form1Control(m_program.form1(), name));
    }

    TindaroProcess m_program;
    DrivenForm1 m_form1{m_program};
};

TEST_F(Form1ReadingsTest, YellowVioletRedGoldReads4700Ohms) {
    ASSERT_TRUE(m_form1.clickAll({"amarillo1", "violeta2", "rojo3", "oro2"}));
    // The reader is the oracle everywhere else; here the figures are spelt out once, so
    // that an oracle and a window wrong in the same way cannot agree.
    const struct {
        std::string_view label;
        std::string_view text;
    } expected[] = {{"Labeld", "4700"}, {"ko", "4.7"},    {"mo", ""},
                    {"tol", "5"},       {"max", "4.935"}, {"min", "4.465"}};
    for (const auto& [label, text] : expected)
        EXPECT_EQ(shown(label), text) << label;
    for (const auto& [unit, visible] : {std::pair{"Label18", true}, std::pair{"Label19", true},
                                        std::pair{"Label21", false}, std::pair{"Label20", false}})
        EXPECT_EQ(::IsWindowVisible(form1Control(m_program.form1(), unit)) != FALSE, visible)
            << unit;
}

// Readings that between them click every option once or more, end in every multiplier and
// both tolerances, and are accepted and rejected; the reader checks every step.
TEST_F(Form1ReadingsTest, ReadingsThroughEveryOption) {
    const std::vector<std::vector<std::string_view>> readings{
        {"cafe1", "negro2", "negro3", "oro2"},        // 10: black adds no zero
        {"cafe1", "rojo2", "cafe3", "plata2"},        // 120: brown's zero
        {"cafe1", "verde2", "rojo3", "oro2"},         // 1.5 k
        {"cafe1", "gris2", "naranja3", "plata2"},     // 18 k
        {"rojo1", "rojo2", "amarillo3", "oro2"},      // 220 k
        {"rojo1", "violeta2", "verde3", "plata2"},    // 2.7 M
        {"naranja1", "naranja2", "azul3", "oro2"},    // 33 M
        {"naranja1", "blanco2", "dorado1", "plata2"}, // 3.9: the gold multiplier
        {"verde1", "azul2", "negro3", "oro2"},        // 56
        {"azul1", "gris2", "cafe3", "plata2"},        // 680
        {"gris1", "rojo2", "rojo3", "oro2"},          // 8.2 k
        {"violeta1", "cafe2", "rojo3", "oro2"},       // 71: rejected
        {"blanco1", "amarillo2", "negro3", "plata2"}, // 94: rejected
        {"amarillo1", "negro2", "dorado1", "oro2"},   // 40: rejected with gold
    };
    std::size_t rejected = 0;
    for (const std::vector<std::string_view>& reading : readings) {
        std::string trace;
        for (const std::string_view name : reading)
            trace += std::string(name) + " ";
        SCOPED_TRACE(trace);
        for (const std::string_view name : reading)
            ASSERT_TRUE(m_form1.click(name));
        if (m_form1.lastOutcome() == reader::ClickOutcome::Rejected) {
            ++rejected;
            ASSERT_TRUE(m_form1.closeRejectedBox());
        } else {
            ASSERT_FALSE(shown("Labeld").empty());
            ASSERT_TRUE(m_form1.click("otra"));
        }
    }
    EXPECT_EQ(rejected, 3U);
}

// A seeded walk of posted clicks on every option and "Otra vez!", whether the user could
// click them or not, so that clicks the window must ignore come between the others.
TEST_F(Form1ReadingsTest, RandomClicksAgreeWithTheReader) {
    std::vector<std::string_view> targets{windows::form1::kOtraName};
    for (const reader::OptionSpec& option : reader::kOptions)
        targets.push_back(option.name);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
    std::size_t taken = 0;
    for (int step = 0; step < 80; ++step) {
        const std::string_view target = targets[pick(random)];
        SCOPED_TRACE("step " + std::to_string(step) + ": " + std::string(target));
        ASSERT_TRUE(m_form1.click(target));
        if (m_form1.lastOutcome() == reader::ClickOutcome::Rejected) {
            ASSERT_TRUE(m_form1.closeRejectedBox());
        }
        taken += m_form1.lastOutcome() == reader::ClickOutcome::Ignored ? 0 : 1;
    }
    // The walk went past both kinds of click.
    EXPECT_GT(taken, 10U);
    EXPECT_LT(taken, 80U);
}

TEST_F(Form1ReadingsTest, ARejectedValueOpensTheBoxOverTheFilledPanel) {
    const struct {
        const char* name;
        Clicks clicks;
    } rejected[] = {
        {"grey black red gold: 80", {"gris1", "negro2", "rojo3", "oro2"}},
        {"white white black silver: 99", {"blanco1", "blanco2", "negro3", "plata2"}},
        {"brown brown gold gold: 11", {"cafe1", "cafe2", "dorado1", "oro2"}},
    };
    for (const auto& [name, clicks] : rejected) {
        SCOPED_TRACE(name);
        for (const std::string_view option : clicks)
            ASSERT_TRUE(m_form1.click(option));
        ASSERT_EQ(m_form1.lastOutcome(), reader::ClickOutcome::Rejected);
        const std::vector<HWND> boxes = m_program.messageBoxes();
        ASSERT_EQ(boxes.size(), 1U);
        const MessageBoxView box = viewOf(boxes.front());
        EXPECT_EQ(box.title, reader::kRejectedTitle);
        EXPECT_EQ(box.text, reader::kRejectedPrompt);
        EXPECT_EQ(box.buttonIds, std::vector<int>{IDOK});
        EXPECT_FALSE(box.showsIcon);
        EXPECT_EQ(box.owner, m_program.form1());
        // Behind the open box the panel already shows the rejected reading.
        const std::string& reading = m_form1.oracle().model().caption(reader::ResultLabel::Labeld);
        EXPECT_FALSE(reading.empty());
        EXPECT_EQ(shown("Labeld"), reading);

        ASSERT_TRUE(m_form1.closeRejectedBox());
        EXPECT_EQ(shown("Labeld"), "");
        EXPECT_TRUE(::IsWindowEnabled(form1Control(m_program.form1(), "cafe1")));
    }
}

TEST_F(Form1ReadingsTest, OtraVezStartsAgainFromEveryStage) {
    const std::vector<std::string_view> reading{"azul1", "gris2", "verde3", "plata2"};
    for (std::size_t stage = 0; stage <= reading.size(); ++stage) {
        SCOPED_TRACE("after " + std::to_string(stage) + " clicks");
        for (std::size_t i = 0; i < stage; ++i)
            ASSERT_TRUE(m_form1.click(reading[i]));
        ASSERT_TRUE(m_form1.click("otra"));
        EXPECT_EQ(shown("tol"), "");
    }
}

TEST_F(Form1ReadingsTest, TheMarkedOptionRunsAgainAfterAReset) {
    // The reset leaves the mark on the option chosen last; it is on offer again and a click
    // on it runs its band's handler, though it already carries the mark.
    for (const std::string_view option : {"rojo1", "blanco1"}) {
        SCOPED_TRACE(std::string(option));
        ASSERT_TRUE(m_form1.clickAll({option, "otra"}));
        const HWND marked = form1Control(m_program.form1(), option);
        EXPECT_TRUE(isChecked(marked));
        EXPECT_TRUE(::IsWindowEnabled(marked));
        ASSERT_TRUE(m_form1.click(option));
        EXPECT_FALSE(::IsWindowEnabled(marked));
        EXPECT_TRUE(::IsWindowEnabled(form1Control(m_program.form1(), "negro2")));
        ASSERT_TRUE(m_form1.click("otra"));
    }
}

// A click notice that names an option's ID but comes from another window (here a neighbour
// option's) is nobody's click: only the control of that row speaks for it.
TEST_F(Form1ReadingsTest, AClickFromAWindowThatIsNotTheControlChangesNothing) {
    const HWND form = m_program.form1();
    const HWND rojo1 = form1Control(form, "rojo1");
    const HWND verde1 = form1Control(form, "verde1");
    ASSERT_TRUE(::PostMessageW(form, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(rojo1), BN_CLICKED),
                               reinterpret_cast<LPARAM>(verde1)));
    m_program.settle();
    EXPECT_TRUE(m_form1.showsOracle()) << "the notice was taken for a click on rojo1";
    ASSERT_TRUE(m_form1.click("rojo1"));
}

// Posted to an option the user could not click, hidden or disabled, a click must change
// nothing; the window still answers the next real click as the model does.
TEST_F(Form1ReadingsTest, ClicksOnHiddenOrDisabledOptionsChangeNothing) {
    const struct {
        const char* name;
        Clicks before;
        std::string_view target;
    } unclickable[] = {
        {"band-2 option before band 1", {}, "negro2"},
        {"gold multiplier before band 3", {}, "dorado1"},
        {"tolerance at the start", {}, "oro2"},
        {"hidden band-1 option", {"rojo1"}, "cafe1"},
        {"the chosen band-1 option", {"rojo1"}, "rojo1"},
        {"band 4 before band 3", {"rojo1", "rojo2"}, "plata2"},
        {"hidden band-3 option", {"rojo1", "rojo2", "rojo3"}, "azul3"},
        {"the other tolerance after the result", {"rojo1", "rojo2", "rojo3", "oro2"}, "plata2"},
        {"the chosen tolerance after the result", {"rojo1", "rojo2", "rojo3", "oro2"}, "oro2"},
    };
    for (const auto& [name, before, target] : unclickable) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m_form1.clickAll(before));
        const HWND option = form1Control(m_program.form1(), target);
        ASSERT_FALSE(::IsWindowVisible(option) && ::IsWindowEnabled(option));
        ASSERT_TRUE(m_form1.click(target));
        EXPECT_EQ(m_form1.lastOutcome(), reader::ClickOutcome::Ignored);
        ASSERT_TRUE(m_form1.click("otra"));
        ASSERT_TRUE(m_form1.click("verde1"));
        ASSERT_TRUE(m_form1.click("otra"));
    }
}

} // namespace
