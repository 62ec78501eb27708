// The mouse of the X server itself: xdotool moves the pointer onto Form1's options and
// clicks, through Wine's X11 driver as a user's hand would, for one whole reading and one
// rejected value whose box is closed by a click on its OK. The program's state is read as
// in every other test. Only under Wine with xdotool present; on Windows there is no X.

#include "control_windows.h"
#include "driven_form1.h"
#include "message_box_view.h"
#include "program_actions.h"
#include "tindaro_process.h"
#include "wait_until.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tests::win32;

bool underWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

class RealInputTest : public testing::Test {
protected:
    void SetUp() override {
        if (!underWine() || std::string_view(TINDARO_XDOTOOL).empty())
            GTEST_SKIP() << "needs Wine on an X server and xdotool";
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
    }

    // A left click at the middle of window, in screen coordinates, which are the X root
    // window's under Wine's unmanaged windows. Wine starts a Unix program as it starts a
    // Windows one; what the click did is what the test waits for.
    static testing::AssertionResult clickWithTheMouse(HWND window) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        const long x = (rect.left + rect.right) / 2;
        const long y = (rect.top + rect.bottom) / 2;
        std::wstring command = L"\"" + windowsPath(TINDARO_XDOTOOL) + L"\" mousemove --sync " +
                               std::to_wstring(x) + L" " + std::to_wstring(y) + L" click 1";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &started))
            return testing::AssertionFailure() << "xdotool did not start";
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
        return testing::AssertionSuccess();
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
    m_form1.clickOracleOnly(reader::kOtraName);
    EXPECT_TRUE(m_form1.waitForOracle()) << " after OK";
}

} // namespace
