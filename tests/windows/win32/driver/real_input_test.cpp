// The mouse of the X server itself: xdotool moves the pointer onto Form1's options and
// clicks, through Wine's X11 driver as a user's hand would, for one whole reading and one
// rejected value whose box is closed by a click on its OK. The program's state is read as
// in every other test.

#include "control_windows.h"
#include "driven_form1.h"
#include "message_box_view.h"
#include "program_actions.h"
#include "real_mouse.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "windows/form1_layout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tests::win32;

class RealInputTest : public testing::Test {
protected:
    void SetUp() override {
        if (!realMouseAvailable())
            GTEST_SKIP() << "needs Wine on an X server and xdotool";
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
    }

    testing::AssertionResult clickOption(std::string_view name) {
        const reader::ClickOutcome outcome = m_form1.clickOracleOnly(name);
        if (testing::AssertionResult clicked =
                clickWithTheMouse(form1Control(m_program.form1(), name));
            !clicked)
            return clicked;
        if (outcome == reader::ClickOutcome::Rejected && waitForOneBox(m_program) == nullptr)
            return testing::AssertionFailure() << "no box after " << name;
        return m_form1.waitForOracle() << " after the mouse on " << name;
    }

    TindaroProcess m_program;
    DrivenForm1 m_form1{m_program};
};

TEST_F(RealInputTest, AReadingAndARejectedValueByMouse) {
    for (const std::string_view name : {"amarillo1", "violeta2", "rojo3", "oro2"})
        ASSERT_TRUE(clickOption(name));
    EXPECT_EQ(textOf(form1Control(m_program.form1(), "Labeld")), "4700");
    ASSERT_TRUE(clickOption("otra"));

    for (const std::string_view name : {"gris1", "negro2", "rojo3", "oro2"})
        ASSERT_TRUE(clickOption(name));
    const HWND box = waitForOneBox(m_program);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(viewOf(box).text, reader::kRejectedPrompt);
    ASSERT_TRUE(clickWithTheMouse(::GetDlgItem(box, IDOK)));
    ASSERT_TRUE(waitUntil([this] { return m_program.messageBoxes().empty(); }))
        << "the box stayed after a click on OK";
    m_form1.clickOracleOnly(windows::form1::kOtraName);
    EXPECT_TRUE(m_form1.waitForOracle()) << " after OK";
}

} // namespace
