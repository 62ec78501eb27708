// The tooltip of "?", inside the process that makes Form1, which alone can list the
// tooltip's tools.

#include "own_form1.h"
#include "windows/form1_layout.h"
#include "windows/win32/control_ids.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ToolTip = tests::win32::OwnForm1;

// "?" says what it does when the pointer rests on it: a tooltip window that Form1 owns, with
// one tool, the button, and its text.
TEST_F(ToolTip, TheQuestionMarksTooltipIsAcercaDe) {
    const HWND button =
        ::GetDlgItem(form(), windows::win32::controlId(windows::rowOf(
                                 windows::form1::controls(), windows::form1::kAcercadeName)));
    ASSERT_NE(button, nullptr);
    // The tooltip is made when the pointer first comes to a control that has one.
    ::SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    std::vector<HWND> tips;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[64] = {};
            ::GetClassNameW(window, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW)
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    ASSERT_EQ(tips.size(), 1U);
    const HWND tip = tips[0];
    EXPECT_EQ(::GetWindow(tip, GW_OWNER), form());
    ASSERT_EQ(::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = text;
    ASSERT_TRUE(::SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.hwnd, form());
    EXPECT_EQ(tool.uId, reinterpret_cast<UINT_PTR>(button));
    EXPECT_TRUE(tool.uFlags & TTF_IDISHWND);
    EXPECT_EQ(std::wstring(text), L"Acerca de");
}

} // namespace
