// While a box of tindaro.exe is open, every window of the program is blocked, visibly, and
// the box stays in front of all of them, whatever the user does to the windows behind it:
// a table of (box, action), each row on a program of its own. The actions come as a user's
// hand gives them, through the X server's own mouse (xdotool), except Alt+F4, which the
// keyboard gives to the box that has it: it comes as the system menu's close, posted to the
// window as Alt+F4 would reach it; and one raise as another program would do it.
// After each action: the one box is still open and in front, Form1 and frmAbout are
// disabled, nothing ran. After OK: the windows are enabled, the focus is back where it was,
// and both windows work.

#include "control_windows.h"
#include "driven_form1.h"
#include "message_box_view.h"
#include "program_actions.h"
#include "real_mouse.h"
#include "support/machine_values.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "windows/form1_layout.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace tests::win32;
using tests::MachineValues;

enum class Box { Rejected, Unavailable };
enum class Action {
    ClickOption,
    ClickSalir,
    ClickOtraVez,
    ClickAceptar,
    ClickFrmAboutTitle,
    RaiseForm1,
    AltF4OnForm1,
    AltF4OnFrmAbout,
};

struct Row {
    const char* name;
    Box box;
    Action action;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The frontmost window of the process that is on the screen.
HWND frontmostOf(const TindaroProcess& program) {
    for (HWND window = ::GetTopWindow(nullptr); window != nullptr;
         window = ::GetWindow(window, GW_HWNDNEXT)) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (process == program.id() && ::IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

struct ThreadFocus {
    HWND active = nullptr;
    HWND focus = nullptr;
};

ThreadFocus focusOf(const TindaroProcess& program) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ::GetGUIThreadInfo(program.guiThread(), &info);
    return {info.hwndActive, info.hwndFocus};
}

// A control by its ID and caption, for a failure's message.
std::string describe(HWND control) {
    if (control == nullptr)
        return "nothing";
    return "control " + std::to_string(::GetDlgCtrlID(control)) + " \"" + textOf(control) +
           "\" of " + textOf(::GetAncestor(control, GA_ROOT));
}

void moveTo(HWND window, int left, int top) {
    ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class BoxModality : public testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        if (!realMouseAvailable())
            GTEST_SKIP() << "needs Wine on an X server and xdotool";
        if (GetParam().box == Box::Unavailable && MachineValues::anyPresent())
            GTEST_SKIP() << "this machine has a system-information program";
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
        m_about = openFrmAbout(m_program);
        ASSERT_NE(m_about, nullptr);
        // Side by side, and the box below both, so that the mouse reaches what each row
        // aims at; stacked, they would still be stacked behind the box.
        RECT form{};
        ::GetWindowRect(m_program.form1(), &form);
        moveTo(m_about, 0, 0);
        moveTo(m_program.form1(), ::GetSystemMetrics(SM_CXSCREEN) - (form.right - form.left), 0);
        m_program.settle();
    }

    testing::AssertionResult openBox() {
        if (GetParam().box == Box::Rejected) {
            for (const std::string_view name : {"gris1", "negro2", "rojo3"})
                if (testing::AssertionResult clicked = m_form1.click(name); !clicked)
                    return clicked;
            if (testing::AssertionResult clicked = m_form1.click("oro2"); !clicked)
                return clicked;
        } else {
            // Half a reading, which a late "Otra vez!" would clear.
            if (testing::AssertionResult clicked = m_form1.clickAll({"rojo1", "rojo2"}); !clicked)
                return clicked;
            postClick(frmAboutControl(m_about, "cmdSysInfo"));
        }
        m_box = waitForOneBox(m_program);
        if (m_box == nullptr)
            return testing::AssertionFailure() << "not one box";
        RECT box{};
        ::GetWindowRect(m_box, &box);
        moveTo(m_box, 0, ::GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top) - 8);
        m_program.settle();
        return testing::AssertionSuccess();
    }

    testing::AssertionResult act(Action action) {
        const HWND form = m_program.form1();
        switch (action) {
        case Action::ClickOption:
            // Chosen under the rejected value's box, on offer under the other.
            return clickWithTheMouse(
                form1Control(form, GetParam().box == Box::Rejected ? "oro2" : "negro3"));
        case Action::ClickSalir:
            return clickWithTheMouse(form1Control(form, "Command1"));
        case Action::ClickOtraVez:
            return clickWithTheMouse(form1Control(form, "otra"));
        case Action::ClickAceptar:
            return clickWithTheMouse(frmAboutControl(m_about, "cmdOK"));
        case Action::ClickFrmAboutTitle: {
            RECT frame{};
            ::GetWindowRect(m_about, &frame);
            const int frameHeight = ::GetSystemMetrics(SM_CYDLGFRAME);
            const int caption = ::GetSystemMetrics(SM_CYCAPTION);
            return clickWithTheMouse(
                POINT{(frame.left + frame.right) / 2, frame.top + frameHeight + caption / 2});
        }
        case Action::RaiseForm1:
            ::SetWindowPos(form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return testing::AssertionSuccess();
        case Action::AltF4OnForm1:
            ::PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
            return testing::AssertionSuccess();
        case Action::AltF4OnFrmAbout:
            ::PostMessageW(m_about, WM_SYSCOMMAND, SC_CLOSE, 0);
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "unknown action";
    }

    // What happened reaches the program as X events and messages; a moment for them, then
    // everything it was sent handled.
    void settle() const {
        ::Sleep(150);
        m_program.settle();
    }

    TindaroProcess m_program;
    DrivenForm1 m_form1{m_program};
    HWND m_about = nullptr;
    HWND m_box = nullptr;
};

TEST_P(BoxModality, TheBoxBlocksEveryWindowAndStaysInFront) {
    ASSERT_TRUE(openBox());
    EXPECT_EQ(frontmostOf(m_program), m_box) << "the box opened behind a window";

    ASSERT_TRUE(act(GetParam().action));
    settle();

    ASSERT_FALSE(m_program.hasEnded());
    EXPECT_EQ(m_program.messageBoxes(), std::vector<HWND>{m_box});
    EXPECT_EQ(frontmostOf(m_program), m_box) << "a window came in front of the box";
    EXPECT_FALSE(::IsWindowEnabled(m_program.form1())) << "Form1 looks usable behind the box";
    EXPECT_FALSE(::IsWindowEnabled(m_about)) << "frmAbout looks usable behind the box";
    EXPECT_EQ(m_program.shownFrmAbout(), m_about);
    EXPECT_TRUE(m_form1.showsOracle());

    ASSERT_TRUE(clickWithTheMouse(::GetDlgItem(m_box, IDOK)));
    ASSERT_TRUE(waitUntil([this] { return m_program.messageBoxes().empty(); }))
        << "the box stayed after a click on OK";
    settle();
    if (GetParam().box == Box::Rejected)
        m_form1.clickOracleOnly(windows::form1::kOtraName);
    EXPECT_TRUE(m_form1.waitForOracle()) << " after OK";
    EXPECT_TRUE(::IsWindowEnabled(m_program.form1()));
    EXPECT_TRUE(::IsWindowEnabled(m_about));
    // Back on the control whose click opened the box (a click focuses a button), and after
    // the rejected value's reset where the reading now starts.
    const HWND focus = GetParam().box == Box::Rejected ? form1Control(m_program.form1(), "violeta1")
                                                       : frmAboutControl(m_about, "cmdSysInfo");
    const ThreadFocus after = focusOf(m_program);
    EXPECT_EQ(after.active, ::GetAncestor(focus, GA_ROOT)) << "another window is active";
    EXPECT_EQ(after.focus, focus) << "the focus is on " << describe(after.focus) << " instead of "
                                  << describe(focus);

    // Both windows work again, by the same mouse.
    for (const std::string_view name : {"otra", "rojo1"}) {
        m_form1.clickOracleOnly(name);
        ASSERT_TRUE(clickWithTheMouse(form1Control(m_program.form1(), name)));
        EXPECT_TRUE(m_form1.waitForOracle()) << " after " << name;
    }
    ASSERT_TRUE(clickWithTheMouse(frmAboutControl(m_about, "cmdOK")));
    EXPECT_TRUE(waitUntil([this] { return m_program.shownFrmAbout() == nullptr; }))
        << "Aceptar did not close frmAbout";
    EXPECT_FALSE(m_program.hasEnded());
}

const Row kRows[] = {
    {"RejectedValue_ClickOption", Box::Rejected, Action::ClickOption},
    {"RejectedValue_ClickSalir", Box::Rejected, Action::ClickSalir},
    {"RejectedValue_ClickOtraVez", Box::Rejected, Action::ClickOtraVez},
    {"RejectedValue_ClickAceptar", Box::Rejected, Action::ClickAceptar},
    {"RejectedValue_ClickFrmAboutTitle", Box::Rejected, Action::ClickFrmAboutTitle},
    {"RejectedValue_RaiseForm1", Box::Rejected, Action::RaiseForm1},
    {"RejectedValue_AltF4OnForm1", Box::Rejected, Action::AltF4OnForm1},
    {"RejectedValue_AltF4OnFrmAbout", Box::Rejected, Action::AltF4OnFrmAbout},
    {"Unavailable_ClickOption", Box::Unavailable, Action::ClickOption},
    {"Unavailable_ClickSalir", Box::Unavailable, Action::ClickSalir},
    {"Unavailable_ClickOtraVez", Box::Unavailable, Action::ClickOtraVez},
    {"Unavailable_ClickAceptar", Box::Unavailable, Action::ClickAceptar},
    {"Unavailable_ClickFrmAboutTitle", Box::Unavailable, Action::ClickFrmAboutTitle},
    {"Unavailable_RaiseForm1", Box::Unavailable, Action::RaiseForm1},
    {"Unavailable_AltF4OnForm1", Box::Unavailable, Action::AltF4OnForm1},
    {"Unavailable_AltF4OnFrmAbout", Box::Unavailable, Action::AltF4OnFrmAbout},
};

INSTANTIATE_TEST_SUITE_P(Boxes, BoxModality, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

} // namespace
