// Form1 under a high-contrast scheme, inside the process that shows it, since Wine cannot
// turn the system's flag on: the program's query stands in for it. Every option keeps its
// swatch, and its caption turns black or white, whichever stands out more from the swatch,
// as the window opens and again when the system says its settings changed. Read from the
// screen's pixels.

#include "client_image.h"
#include "windows/form1_layout.h"
#include "windows/option_face.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/form1.h"
#include "windows/win32/loaded_windows.h"
#include "windows/win32/program.h"
#include "windows/win32/system_scheme.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using tests::win32::ClientImage;

bool g_highContrast = false;
bool highContrastForTest() {
    return g_highContrast;
}

class HighContrast : public testing::Test {
protected:
    void SetUp() override {
        windows::win32::setHighContrastQuery(&highContrastForTest);
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        windows::win32::registerWindowClasses(instance);
        m_loaded = std::make_unique<windows::win32::LoadedWindows>(
            instance, windows::win32::createOwnerWindow(instance));
    }
    void TearDown() override {
        m_loaded.reset();
        windows::win32::setHighContrastQuery(nullptr);
        g_highContrast = false;
    }

    HWND showForm1() {
        const HWND form = m_loaded->load(std::make_unique<windows::win32::Form1>(*m_loaded)).hwnd();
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

    void expectHighContrastCaptions(HWND form) {
        ::RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const ClientImage image = ClientImage::of(form);
        ASSERT_FALSE(image.empty());
        // Blue and black take white, yellow and white black; all four are on offer or waiting.
        for (const char* name : {"azul1", "negro2", "amarillo1", "blanco2"}) {
            SCOPED_TRACE(name);
            const reader::OptionId id = *reader::findOption(name);
            const windows::form1::OptionFace face =
                windows::form1::inHighContrast(windows::form1::offeredFace(id));
            const reader::Rgb reached = farthestFromSwatch(image, form, id);
            // Nearer the high-contrast caption than the other end of black and white.
            const reader::Rgb other =
                face.caption.red == 0 ? reader::Rgb{255, 255, 255} : reader::Rgb{0, 0, 0};
            EXPECT_LT(tests::win32::distance(reached, face.caption),
                      tests::win32::distance(reached, other))
                << "the caption reaches " << int{reached.red} << "," << int{reached.green} << ","
                << int{reached.blue};
        }
    }

    std::unique_ptr<windows::win32::LoadedWindows> m_loaded;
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
