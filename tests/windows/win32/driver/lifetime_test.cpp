// When tindaro.exe ends: Salir or closing Form1 ends it, unless frmAbout is open, which
// keeps it running until frmAbout is closed too.

#include "control_windows.h"
#include "program_actions.h"
#include "tindaro_process.h"
#include "wait_until.h"

#include <gtest/gtest.h>

namespace {

using namespace tests::win32;

// The two ways to close Form1: its Salir button, and the close the system sends.
constexpr const char* kWays[] = {"Salir", "WM_CLOSE"};

void closeForm1(const TindaroProcess& program, std::string_view how) {
    if (how == "Salir")
        postClick(form1Control(program.form1(), "Command1"));
    else
        ::PostMessageW(program.form1(), WM_CLOSE, 0, 0);
}

TEST(LifetimeTest, ClosingForm1EndsTheProgram) {
    for (const char* how : kWays) {
        SCOPED_TRACE(how);
        const TindaroProcess program;
        ASSERT_TRUE(program.started()) << "tindaro.exe showed no Form1";
        closeForm1(program, how);
        EXPECT_TRUE(program.waitForEnd()) << "tindaro.exe is still running";
    }
}

TEST(LifetimeTest, AnOpenFrmAboutKeepsItRunningUntilItIsClosed) {
    for (const char* how : kWays) {
        SCOPED_TRACE(how);
        const TindaroProcess program;
        ASSERT_TRUE(program.started()) << "tindaro.exe showed no Form1";
        const HWND about = openFrmAbout(program);
        ASSERT_NE(about, nullptr);
        closeForm1(program, how);
        ASSERT_TRUE(waitUntil([&] { return ::IsWindow(program.form1()) == FALSE; }))
            << "Form1 stayed";
        program.settle();
        EXPECT_FALSE(program.hasEnded());
        EXPECT_TRUE(::IsWindowVisible(about));

        postClick(frmAboutControl(about, "cmdOK"));
        EXPECT_TRUE(program.waitForEnd()) << "tindaro.exe is still running";
    }
}

} // namespace
