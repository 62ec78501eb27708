// Form1 moved to a monitor of 192 DPI, as Windows tells it (Wine never does): the size it asks
// for before the move, every control at its place for the new DPI with its caption fitting,
// and the fonts of the old DPI given back. Inside the process that makes the window, as only
// there the messages can be sent and the fonts looked at.

#include "caption_check.h"
#include "control_windows.h"
#include "expected_dpi.h"
#include "own_form1.h"
#include "support/joined_lines.h"
#include "windows/form1_layout.h"
#include "windows/win32/control_ids.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using tests::win32::rectInParent;

class DpiChange : public tests::win32::OwnForm1 {
protected:
    HWND child(std::string_view name) const {
        const auto table = windows::form1::controls();
        return ::GetDlgItem(form(), windows::win32::controlId(windows::rowOf(table, name)));
    }

    // What Windows sends when the window moves to a monitor of dpi: the size it would have
    // there, then the move itself with the rectangle that size makes.
    SIZE moveTo(UINT dpi) const {
        SIZE size{};
        const LRESULT answered =
            ::SendMessageW(form(), WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size));
        EXPECT_EQ(answered, TRUE) << "WM_GETDPISCALEDSIZE not answered";
        RECT now{};
        ::GetWindowRect(form(), &now);
        RECT suggested{now.left, now.top, now.left + size.cx, now.top + size.cy};
        ::SendMessageW(form(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                       reinterpret_cast<LPARAM>(&suggested));
        return size;
    }

    std::set<HFONT> childFonts() const {
        std::set<HFONT> fonts;
        for (HWND control = ::GetWindow(form(), GW_CHILD); control != nullptr;
             control = ::GetWindow(control, GW_HWNDNEXT))
            if (const auto font =
                    reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)))
                fonts.insert(font);
        return fonts;
    }
};

// The window Windows makes for a client of 1010 x 786 pixels (7575 x 5895 twips at 192 DPI)
// with Form1's border at that DPI.
TEST_F(DpiChange, TheSizeAskedForIsTheClientsAtTheNewDpiInItsBorder) {
    RECT expected{0, 0, 1010, 786};
    ASSERT_TRUE(::AdjustWindowRectExForDpi(
        &expected, static_cast<DWORD>(::GetWindowLongPtrW(form(), GWL_STYLE)), FALSE,
        static_cast<DWORD>(::GetWindowLongPtrW(form(), GWL_EXSTYLE)), 192));
    const SIZE size = moveTo(192);
    EXPECT_EQ(size.cx, expected.right - expected.left);
    EXPECT_EQ(size.cy, expected.bottom - expected.top);
    // (The client the move leaves is the system's to say: here the window's border stays the
    // old DPI's, and a window taller than the test's screen is cut to it.)
}

// Twips at 192 DPI are 7.5 to the pixel; every rectangle below is its row's twips so divided.
TEST_F(DpiChange, EveryControlMovesToItsPlaceAtTheNewDpi) {
    struct Place {
        const char* name;
        windows::PixelRect at192;
    };
    const Place places[] = {
        {"Label1", {32, 16, 98, 50}},     // 240, 120, 735, 375
        {"Labeld", {848, 80, 98, 34}},    // 6360, 600, 735, 255
        {"Command1", {688, 656, 82, 66}}, // 5160, 4920, 615, 495
        {"acercade", {928, 656, 66, 66}}, // 6960, 4920, 495, 495
    };
    moveTo(192);
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(rectInParent(child(place.name)), place.at192);
    }
    // And the rest of the table as it converts.
    const auto away = tests::win32::rowsAwayFromTheirRects(form(), windows::form1::controls(), 192);
    EXPECT_TRUE(away.empty()) << tests::joined(away);
}

// At the new DPI every caption still fits its control, by the windows' own measure and by
// what the system draws of it.
TEST_F(DpiChange, EveryCaptionFitsAtTheNewDpi) {
    moveTo(192);
    tests::win32::expectEveryCaptionFits(form(), windows::form1::controls());
    const auto outside = tests::win32::labelsWithInkOutside(form(), windows::form1::controls());
    EXPECT_TRUE(outside.empty()) << testing::PrintToString(outside);
}

// The fonts of the old DPI are deleted once the controls have the new ones, and the new ones
// are twice as tall at twice the DPI.
TEST_F(DpiChange, TheOldDpisFontsAreGivenBack) {
    const int startDpi = tests::win32::expectedDpi();
    const auto heightOf = [](HFONT font) {
        LOGFONTW face{};
        ::GetObjectW(font, sizeof face, &face);
        return face.lfHeight < 0 ? -face.lfHeight : face.lfHeight;
    };
    const HFONT captionFont =
        reinterpret_cast<HFONT>(::SendMessageW(child("Labeld"), WM_GETFONT, 0, 0));
    ASSERT_NE(captionFont, nullptr);
    const long startHeight = heightOf(captionFont);
    const std::set<HFONT> before = childFonts();

    moveTo(static_cast<UINT>(startDpi * 2));
    const std::set<HFONT> after = childFonts();
    for (const HFONT font : before) {
        if (after.count(font) == 0) {
            EXPECT_EQ(::GetObjectType(font), 0U) << "a font of the old DPI still exists";
        }
    }
    const HFONT bigger = reinterpret_cast<HFONT>(::SendMessageW(child("Labeld"), WM_GETFONT, 0, 0));
    EXPECT_NE(bigger, captionFont);
    EXPECT_NEAR(heightOf(bigger), 2 * startHeight, 1);

    moveTo(static_cast<UINT>(startDpi));
    for (const HFONT font : after) {
        if (childFonts().count(font) == 0) {
            EXPECT_EQ(::GetObjectType(font), 0U) << "a font of the doubled DPI still exists";
        }
    }
}

} // namespace
