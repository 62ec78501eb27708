// Where the running program puts its windows and controls, at the screen's DPI: Form1 in the
// middle of the screen, frmAbout at its stored place, and every client size and rectangle its
// table's twips converted for that DPI.

#include "control_windows.h"
#include "expected_dpi.h"
#include "program_actions.h"
#include "support/joined_lines.h"
#include "tindaro_process.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"
#include "windows/win32/control_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace tests::win32;
using windows::ControlKind;
using windows::twipsToPixels;

class LayoutDpiTest : public testing::Test {
protected:
    void SetUp() override {
        const HDC screen = ::GetDC(nullptr);
        const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
        ASSERT_EQ(dpi, expectedDpi()) << "the screen is not at the DPI this run set";
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
    }

    TindaroProcess m_program;
};

TEST_F(LayoutDpiTest, Form1HasItsClientSizeAndEveryRowItsRectangle) {
    const int dpi = expectedDpi();
    EXPECT_EQ(clientSizeOf(m_program.form1()),
              (windows::PixelRect{0, 0, twipsToPixels(windows::form1::kClientSize.width, dpi),
                                  twipsToPixels(windows::form1::kClientSize.height, dpi)}));
    const auto away = rowsAwayFromTheirRects(m_program.form1(), windows::form1::controls(), dpi);
    EXPECT_TRUE(away.empty()) << tests::joined(away);
}

TEST_F(LayoutDpiTest, Form1IsCentredOnTheScreensWorkArea) {
    RECT work{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT frame{};
    ::GetWindowRect(m_program.form1(), &frame);
    // Halves rounded either way: within a pixel of the middle.
    EXPECT_NEAR(frame.left + frame.right, work.left + work.right, 1);
    EXPECT_NEAR(frame.top + frame.bottom, work.top + work.bottom, 1);
}

TEST_F(LayoutDpiTest, FrmAboutHasItsPlaceClientSizeAndEveryRowItsRectangle) {
    const HWND about = openFrmAbout(m_program);
    ASSERT_NE(about, nullptr);
    const int dpi = expectedDpi();
    EXPECT_EQ(clientSizeOf(about),
              (windows::PixelRect{0, 0, twipsToPixels(windows::frm_about::kClientSize.width, dpi),
                                  twipsToPixels(windows::frm_about::kClientSize.height, dpi)}));
    RECT frame{};
    ::GetWindowRect(about, &frame);
    EXPECT_EQ(frame.left, twipsToPixels(windows::frm_about::kScreenLeft, dpi));
    EXPECT_EQ(frame.top, twipsToPixels(windows::frm_about::kScreenTop, dpi));
    const auto away = rowsAwayFromTheirRects(about, windows::frm_about::controls(), dpi);
    EXPECT_TRUE(away.empty()) << tests::joined(away);
}

} // namespace
