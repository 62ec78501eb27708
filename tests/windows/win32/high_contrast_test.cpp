// Form1 under a high-contrast scheme, inside the process that shows it, since Wine cannot
// turn the system's flag on: Form1 is made with a query of the test's own. Every option keeps its
// swatch, and the caption of one on offer turns black or white, whichever stands out more
// from the swatch, that of one waiting its band's turn the scheme's unavailable text, as the
// window opens and again when the system says its settings changed. Read from the screen's
// pixels.

#include "client_image.h"
#include "own_form1.h"
#include "windows/form1_layout.h"
#include "windows/option_face.h"
#include "windows/win32/control_ids.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using tests::win32::ClientImage;

bool g_highContrast = false;
bool highContrastForTest() {
    return g_highContrast;
}

class HighContrast : public tests::win32::OwnWindows {
protected:
    void TearDown() override {
        OwnWindows::TearDown();
        g_highContrast = false;
    }

    HWND showForm1() {
        const HWND form = load<windows::win32::Form1>(&highContrastForTest);
        ::ShowWindow(form, SW_SHOWNORMAL);
        ::SetForegroundWindow(form);
        ::UpdateWindow(form);
        return form;
    }

    // The darkest or lightest stroke of an option's caption: how far from its swatch the
    // caption's pixels reach, and towards which end.
    static reader::Rgb farthestFromSwatch(const ClientImage& image, HWND form,
                                          reader::OptionId id) {
        RECT rect{};
        const HWND option =
            ::GetDlgItem(form, windows::win32::kFirstControlId +
                                   static_cast<int>(windows::form1::rowOfOption(id)));
        ::GetWindowRect(option, &rect);
        ::MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&rect), 2);
        const reader::Rgb swatch = windows::form1::offeredFace(id).swatch;
        reader::Rgb farthest = swatch;
        const int left = rect.left + (rect.right - rect.left) / 3;
        for (int y = rect.top + 3; y < rect.bottom - 3; ++y)
            for (int x = left; x < rect.right - 2; ++x)
                if (tests::win32::distance(image.at(x, y), swatch) >
                    tests::win32::distance(farthest, swatch))
                    farthest = image.at(x, y);
        return farthest;
    }

    // As Form1 opens, band 1 is on offer and band 2 waits. On offer, blue takes white and
    // yellow black; waiting, black and white take the scheme's colour for unavailable text
    // (read from the system here), where on offer they would take white and black.
    void expectHighContrastCaptions(HWND form) {
        ::RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const ClientImage image = ClientImage::of(form);
        ASSERT_FALSE(image.empty());
        const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
        const reader::Rgb unavailable{GetRValue(grey), GetGValue(grey), GetBValue(grey)};
        constexpr reader::Rgb white{255, 255, 255};
        constexpr reader::Rgb black{0, 0, 0};
        struct Expected {
            const char* name;
            reader::Rgb caption;
            reader::Rgb notThis; // what the caption would be in the other state
        };
        const Expected rows[] = {
            {"azul1", white, black},
            {"amarillo1", black, white},
            {"negro2", unavailable, white},
            {"blanco2", unavailable, black},
        };
        for (const Expected& row : rows) {
            SCOPED_TRACE(row.name);
            const reader::Rgb reached =
                farthestFromSwatch(image, form, *reader::findOption(row.name));
            EXPECT_LT(tests::win32::distance(reached, row.caption),
                      tests::win32::distance(reached, row.notThis))
                << "the caption reaches " << int{reached.red} << "," << int{reached.green} << ","
                << int{reached.blue};
        }
    }
};

TEST_F(HighContrast, CaptionsAreBlackOrWhiteAsTheWindowOpens) {
    g_highContrast = true;
    expectHighContrastCaptions(showForm1());
}

TEST_F(HighContrast, CaptionsFollowWhenTheSettingChanges) {
    const HWND form = showForm1();
    g_highContrast = true;
    ::SendMessageW(form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    expectHighContrastCaptions(form);
}

} // namespace
