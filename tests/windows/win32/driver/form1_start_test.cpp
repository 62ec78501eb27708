// tindaro.exe as it starts: its top-level windows and their owner, every row of Form1's
// table as a child window of the right kind with its caption, and the state of the reader's
// model before any click.

#include "control_windows.h"
#include "form1_differences.h"
#include "tindaro_process.h"
#include "windows/form1_layout.h"
#include "windows/win32/control_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace tests::win32;
using windows::ControlKind;
using windows::ControlSpec;

class Form1StartTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1"; }

    TindaroProcess m_program;
};

TEST_F(Form1StartTest, Form1IsOwnedByTheHiddenWindowAndIsNoToolWindow) {
    const HWND form1 = m_program.form1();
    EXPECT_EQ(textOf(form1), windows::form1::kCaption);
    EXPECT_EQ(m_program.windowsOfClass(windows::win32::kForm1Class).size(), 1U);
    EXPECT_TRUE(m_program.windowsOfClass(windows::win32::kFrmAboutClass).empty());

    const std::vector<HWND> owners = m_program.windowsOfClass(windows::win32::kOwnerClass);
    ASSERT_EQ(owners.size(), 1U);
    EXPECT_EQ(::GetWindow(form1, GW_OWNER), owners.front());
    EXPECT_FALSE(::IsWindowVisible(owners.front()));
    // An owned window stays out of the taskbar unless it asks for a button there.
    const auto extended = ::GetWindowLongPtrW(form1, GWL_EXSTYLE);
    EXPECT_EQ(extended & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(extended & WS_EX_APPWINDOW, 0);
    EXPECT_TRUE(m_program.messageBoxes().empty());
}

// The window class a row's kind is made of, and the button type its style must carry.
struct KindOfWindow {
    const wchar_t* className;
    LONG_PTR buttonType; // -1 where the class is no button
};

KindOfWindow kindOfWindow(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return {L"Static", -1};
    case ControlKind::Button:
        return {L"Button", BS_PUSHBUTTON};
    case ControlKind::Option:
        // Not the automatic kind: the mark is the model's Value, which the window sets.
        return {L"Button", BS_RADIOBUTTON};
    case ControlKind::Picture:
        return {L"Static", -1};
    case ControlKind::Line:
        break;
    }
    return {nullptr, -1};
}

TEST_F(Form1StartTest, EveryRowIsAChildOfItsKindWithItsCaption) {
    const auto table = windows::form1::controls();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const ControlSpec& control = table[row];
        SCOPED_TRACE(std::string(control.name));
        const HWND child = ::GetDlgItem(m_program.form1(), windows::win32::controlId(row));
        if (control.kind == ControlKind::Line)
            continue; // a line may be drawn by Form1 itself
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(::GetParent(child), m_program.form1());
        const KindOfWindow kind = kindOfWindow(control.kind);
        EXPECT_EQ(classOf(child), kind.className);
        if (kind.buttonType == BS_PUSHBUTTON) {
            const auto type = styleOf(child) & BS_TYPEMASK;
            EXPECT_TRUE(type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) << type;
        } else if (kind.buttonType >= 0) {
            EXPECT_EQ(styleOf(child) & BS_TYPEMASK, kind.buttonType);
        }
        // The result labels start empty; every other row shows its caption as the table
        // has it, access-key marks included.
        EXPECT_EQ(textOf(child), control.caption);
        if (control.kind == ControlKind::Label) {
            EXPECT_EQ(::IsWindowVisible(child) != FALSE, control.visibleAtStart);
        }
        if (control.rightAligned) {
            EXPECT_EQ(styleOf(child) & SS_TYPEMASK, SS_RIGHT);
        }
    }
}

TEST_F(Form1StartTest, StartsAtBandOneWithNothingMarked) {
    const reader::ControlModel atStart;
    EXPECT_EQ(tests::joined(drawnDifferences(m_program.form1(), atStart)), "");
    // The same start, said in the reader's words: band 1 on offer, the rest shown but
    // disabled, no mark, no results, the unit labels of the ranges hidden.
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(std::string(reader::kOptions[id].name));
        const HWND option = optionWindow(m_program.form1(), id);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(::IsWindowVisible(option));
        EXPECT_EQ(::IsWindowEnabled(option) != FALSE,
                  reader::kOptions[id].band == reader::Band::One);
        EXPECT_FALSE(isChecked(option));
    }
    for (const std::string_view unit : reader::kUnitLabelNames)
        EXPECT_FALSE(::IsWindowVisible(form1Control(m_program.form1(), unit))) << unit;
}

} // namespace
