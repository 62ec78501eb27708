// A fault inside the program ends it soundly: a box says why, nothing crashes, and the exit
// code says it failed. The program is Tindaro's own start and loop around a window that
// fails on purpose (faulty_program.cpp), in a handler, in an option's subclass procedure,
// or in a start-up step after its window was made.

#include "control_windows.h"
#include "message_box_view.h"
#include "program_actions.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/failure_barrier.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace tests::win32;
namespace win32 = windows::win32;

enum class Act { ClickOtra, ArrowOnAnOption, Nothing };

struct Fault {
    const char* name;
    const wchar_t* argument;
    Act act;
    std::string_view prompt;
    const char* reason; // part of the text after the prompt
    DWORD exitCode;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class FailureTest : public testing::TestWithParam<Fault> {};

TEST_P(FailureTest, ShowsTheReasonAndEndsWithItsExitCode) {
    const Fault& fault = GetParam();
    const TindaroProcess program(TINDARO_FAULTY_PROGRAM, fault.argument);
    if (fault.act != Act::Nothing) {
        ASSERT_TRUE(program.started()) << "the program showed no window";
        if (fault.act == Act::ClickOtra)
            postClick(form1Control(program.form1(), "otra"));
        else
            ::PostMessageW(form1Control(program.form1(), "rojo1"), WM_KEYDOWN, VK_DOWN, 0);
    }

    HWND box = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto boxes = program.messageBoxes();
        box = boxes.size() == 1 ? boxes.front() : nullptr;
        return box != nullptr || program.hasEnded();
    }));
    ASSERT_NE(box, nullptr) << "no box, and the program ended with " << program.exitCode().value();
    const MessageBoxView view = viewOf(box);
    EXPECT_EQ(view.title, "Tindaro");
    EXPECT_EQ(view.text.rfind(fault.prompt, 0), 0U) << view.text;
    EXPECT_NE(view.text.find(fault.reason), std::string::npos) << view.text;
    EXPECT_EQ(view.buttonIds, std::vector<int>{IDOK});
    // By the time the box says so, the program's windows are gone.
    EXPECT_TRUE(program.shownWindowsOfClass(windows::win32::kForm1Class).empty());

    pressOk(box);
    ASSERT_TRUE(program.waitForEnd()) << "the program did not end after the box";
    EXPECT_EQ(program.exitCode(), fault.exitCode);
}

const Fault kFaults[] = {
    {"AHandlerThrows", L"click", Act::ClickOtra, windows::kFailedPrompt,
     "no control named \"nadie\"", windows::kFailedExitCode},
    {"ASubclassProcedureThrows", L"key", Act::ArrowOnAnOption, windows::kFailedPrompt,
     "the arrow key's step failed", windows::kFailedExitCode},
    {"AStartUpStepFails", L"start", Act::Nothing, windows::kStartFailedPrompt,
     "no se pudo crear una ventana de una clase sin registrar (error ",
     windows::kStartFailedExitCode},
};

INSTANTIATE_TEST_SUITE_P(Faults, FailureTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& fault) {
                             return fault.param.name;
                         });

} // namespace
