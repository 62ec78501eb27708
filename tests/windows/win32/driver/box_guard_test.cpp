// While a box of tindaro.exe is open, no control of Form1 or frmAbout acts: a click posted
// to any of them, which the box's own message loop still delivers, must leave the box, both
// windows and the reading as they were, and must not run late once the box is closed.

#include "control_windows.h"
#include "driven_form1.h"
#include "message_box_view.h"
#include "program_actions.h"
#include "support/machine_values.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "windows/win32/control_ids.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace tests::win32;
using tests::MachineValues;

enum class Box { Rejected, Unavailable };
enum class Window { Form1, FrmAbout };

struct Target {
    Window window;
    std::string_view control;
};

// Every button of both windows, and an option: one the reading chose, under the rejected
// value's box; one on offer, under the other.
constexpr Target kTargets[] = {
    {Window::Form1, "Command1"}, {Window::Form1, "otra"},     {Window::Form1, "acercade"},
    {Window::Form1, ""},         {Window::FrmAbout, "cmdOK"}, {Window::FrmAbout, "cmdSysInfo"},
};

class BoxGuardTest : public testing::Test {
protected:
    // A fresh program with frmAbout open, then the box: one program for each row, so that
    // whatever a row's click did cannot reach the next.
    testing::AssertionResult openBox(Box box) {
        m_program.emplace();
        m_form1.emplace(*m_program);
        if (!m_program->started())
            return testing::AssertionFailure() << "tindaro.exe showed no Form1";
        m_about = openFrmAbout(*m_program);
        if (m_about == nullptr)
            return testing::AssertionFailure() << "no frmAbout";
        if (box == Box::Rejected) {
            for (const std::string_view name : {"gris1", "negro2", "rojo3", "oro2"}) {
                if (testing::AssertionResult clicked = m_form1->click(name); !clicked)
                    return clicked;
            }
        } else {
            // Half a reading, which a late "Otra vez!" would clear.
            if (testing::AssertionResult clicked = m_form1->clickAll({"rojo1", "rojo2"}); !clicked)
                return clicked;
            postClick(frmAboutControl(m_about, "cmdSysInfo"));
        }
        m_box = waitForOneBox(*m_program);
        if (m_box == nullptr)
            return testing::AssertionFailure() << "not one box";
        return testing::AssertionSuccess();
    }

    HWND targetOf(const Target& target, Box box) const {
        if (target.window == Window::FrmAbout)
            return frmAboutControl(m_about, target.control);
        const std::string_view option = box == Box::Rejected ? "oro2" : "negro3";
        return form1Control(m_program->form1(), target.control.empty() ? option : target.control);
    }

    void clickBehindTheBox(Box box) {
        for (const Target& target : kTargets) {
            SCOPED_TRACE(std::string(target.window == Window::Form1 ? "Form1 " : "frmAbout ") +
                         std::string(target.control.empty() ? "option" : target.control));
            ASSERT_TRUE(openBox(box));
            const HWND control = targetOf(target, box);
            ASSERT_NE(control, nullptr);

            postClick(control);
            m_program->settle();

            EXPECT_TRUE(::IsWindowVisible(m_box));
            EXPECT_EQ(m_program->messageBoxes(), std::vector<HWND>{m_box});
            EXPECT_TRUE(::IsWindowVisible(m_program->form1()));
            EXPECT_TRUE(::IsWindowVisible(m_about));
            EXPECT_EQ(m_program->windowsOfClass(windows::win32::kFrmAboutClass).size(), 1U);
            EXPECT_TRUE(m_form1->showsOracle());

            // Closed, the box leaves the program as it found it: nothing pressed behind it
            // ran late.
            if (box == Box::Rejected) {
                ASSERT_TRUE(m_form1->closeRejectedBox());
            } else {
                pressOk(m_box);
                ASSERT_TRUE(waitUntil([this] { return m_program->messageBoxes().empty(); }));
            }
            m_program->settle();
            EXPECT_TRUE(m_program->messageBoxes().empty());
            EXPECT_TRUE(::IsWindowVisible(m_about));
            EXPECT_FALSE(m_program->hasEnded());
            EXPECT_TRUE(m_form1->showsOracle());
        }
    }

    std::optional<TindaroProcess> m_program;
    std::optional<DrivenForm1> m_form1;
    HWND m_about = nullptr;
    HWND m_box = nullptr;
};

TEST_F(BoxGuardTest, NothingActsBehindTheRejectedValuesBox) {
    clickBehindTheBox(Box::Rejected);
}

TEST_F(BoxGuardTest, NothingActsBehindTheUnavailableProgramsBox) {
    if (MachineValues::anyPresent())
        GTEST_SKIP() << "this machine has a system-information program";
    clickBehindTheBox(Box::Unavailable);
}

} // namespace
