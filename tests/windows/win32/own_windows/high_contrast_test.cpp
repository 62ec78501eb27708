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

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using tests::win32::ClientImage;

bool g_highContrast = false;
bool highContrastForTest() {
    return g_highContrast;
}

// How well an option's caption reads, from its pixels: what is behind its letters is the most
// common colour inside the box of what differs from the swatch (the letters, or the plate
// under them). The letters' colour is the scheme's colour their farthest pixel points to
// from there: smoothing leaves thin strokes short of their colour, not off its direction.
struct CaptionContrast {
    reader::Rgb behind;
    reader::Rgb letters;
    double ratio;
};

reader::Rgb colourKey(std::uint32_t key) {
    return {static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
            static_cast<std::uint8_t>(key)};
}

// The candidate whose direction from behind is nearest to that of the pixel.
reader::Rgb pointedTo(reader::Rgb pixel, reader::Rgb behind,
                      std::span<const reader::Rgb> candidates) {
    const auto towards = [behind](reader::Rgb c) {
        return std::array<double, 3>{double(c.red) - behind.red, double(c.green) - behind.green,
                                     double(c.blue) - behind.blue};
    };
    const auto cosine = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        const double lengths = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) *
                               std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
        return lengths == 0 ? -1.0 : dot / lengths;
    };
    reader::Rgb best = behind;
    double bestCosine = -2;
    for (const reader::Rgb candidate : candidates) {
        const double c = cosine(towards(pixel), towards(candidate));
        if (c > bestCosine) {
            bestCosine = c;
            best = candidate;
        }
    }
    return best;
}

CaptionContrast captionContrastOf(const ClientImage& image, HWND option, HWND form,
                                  reader::Rgb swatch, std::span<const reader::Rgb> candidates) {
    RECT rect{};
    ::GetWindowRect(option, &rect);
    ::MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&rect), 2);
    // Right of the mark, inside the swatch's edge.
    const int left = rect.left + (rect.right - rect.left) / 3;
    const windows::PixelRect area{left, rect.top + 2, rect.right - 2 - left,
                                  rect.bottom - rect.top - 4};
    tests::win32::Ink ink = tests::win32::inkOf(image, area, swatch);
    if (ink.count == 0)
        return {swatch, swatch, 1.0};
    // The focus cue's dotted ring is the outline of what differs from the swatch, a pixel
    // clear of the caption: only what it encloses is the caption.
    if (::GetFocus() == option)
        ink.box = {ink.box.left + 1, ink.box.top + 1, ink.box.width - 2, ink.box.height - 2};
    std::map<std::uint32_t, int> counts;
    for (int y = ink.box.top; y < ink.box.top + ink.box.height; ++y)
        for (int x = ink.box.left; x < ink.box.left + ink.box.width; ++x) {
            const reader::Rgb c = image.at(x, y);
            ++counts[(std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue];
        }
    const reader::Rgb behind =
        colourKey(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
    reader::Rgb farthest = behind;
    for (int y = ink.box.top; y < ink.box.top + ink.box.height; ++y)
        for (int x = ink.box.left; x < ink.box.left + ink.box.width; ++x)
            if (tests::win32::distance(image.at(x, y), behind) >
                tests::win32::distance(farthest, behind))
                farthest = image.at(x, y);
    const reader::Rgb letters = pointedTo(farthest, behind, candidates);
    return {behind, letters, windows::form1::contrastRatio(letters, behind)};
}

// The system colours the options are drawn in, set for one test and put back after it.
class SystemColours {
public:
    struct Scheme {
        const char* name;
        reader::Rgb window, windowText, grayText;
    };
    explicit SystemColours(const Scheme& scheme) {
        const auto ref = [](reader::Rgb c) { return RGB(c.red, c.green, c.blue); };
        const COLORREF values[] = {ref(scheme.window),     ref(scheme.windowText),
                                   ref(scheme.grayText),   ref(scheme.window),
                                   ref(scheme.windowText), ref(scheme.windowText)};
        for (std::size_t i = 0; i < std::size(kElements); ++i)
            m_before[i] = ::GetSysColor(kElements[i]);
        ::SetSysColors(static_cast<int>(std::size(kElements)), kElements, values);
    }
    ~SystemColours() {
        ::SetSysColors(static_cast<int>(std::size(kElements)), kElements, m_before.data());
    }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    static constexpr int kElements[] = {COLOR_WINDOW,  COLOR_WINDOWTEXT, COLOR_GRAYTEXT,
                                        COLOR_BTNFACE, COLOR_BTNTEXT,    COLOR_BTNSHADOW};
    std::array<COLORREF, std::size(kElements)> m_before{};
};

// Two schemes as a high-contrast theme sets the colours an option is drawn in: "High
// Contrast Black"'s, and a white one with dark red unavailable text. (A scheme whose
// unavailable grey lies on the way from its window to its text cannot be told from smoothed
// text by its pixels; option_face_test holds that case.)
const SystemColours::Scheme kSchemes[] = {
    {"black", {0, 0, 0}, {255, 255, 255}, {63, 242, 63}},
    {"white", {255, 255, 255}, {0, 0, 0}, {96, 0, 0}},
};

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

    // As Form1 opens, band 1 is on offer and band 2 waits. On offer, blue takes white and
    // yellow black; waiting, black and white take "High Contrast Black"'s colour for
    // unavailable text, where on offer they would take white and black.
    void expectHighContrastCaptions(HWND form) {
        ::RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const ClientImage image = ClientImage::of(form);
        ASSERT_FALSE(image.empty());
        constexpr reader::Rgb unavailable{63, 242, 63};
        constexpr reader::Rgb white{255, 255, 255};
        constexpr reader::Rgb black{0, 0, 0};
        const reader::Rgb candidates[] = {black, white, unavailable};
        struct Expected {
            const char* name;
            reader::Rgb caption;
        };
        const Expected rows[] = {
            {"azul1", white},
            {"amarillo1", black},
            {"negro2", unavailable},
            {"blanco2", unavailable},
        };
        for (const Expected& row : rows) {
            SCOPED_TRACE(row.name);
            const reader::OptionId id = *reader::findOption(row.name);
            const HWND option =
                ::GetDlgItem(form, windows::win32::kFirstControlId +
                                       static_cast<int>(windows::form1::rowOfOption(id)));
            const reader::Rgb letters =
                captionContrastOf(image, option, form, windows::form1::offeredFace(id).swatch,
                                  candidates)
                    .letters;
            EXPECT_EQ(tests::win32::distance(letters, row.caption), 0)
                << "the caption is " << int{letters.red} << "," << int{letters.green} << ","
                << int{letters.blue};
        }
    }
};

// Every caption shown, on offer, waiting or chosen, at least 4.5:1 against what is behind
// its letters, as a reading goes from the start to its end; a waiting one is still told
// apart, by the plate behind it.
TEST_F(HighContrast, EveryCaptionReadsOnWhatIsBehindItsLetters) {
    g_highContrast = true;
    for (const SystemColours::Scheme& scheme : kSchemes) {
        SCOPED_TRACE(scheme.name);
        const SystemColours colours(scheme);
        const HWND form = showForm1();
        const reader::Rgb candidates[] = {{0, 0, 0}, {255, 255, 255}, scheme.grayText};
        const auto optionWindow = [form](reader::OptionId id) {
            return ::GetDlgItem(form, windows::win32::kFirstControlId +
                                          static_cast<int>(windows::form1::rowOfOption(id)));
        };
        for (const char* click : {"", "amarillo1", "violeta2", "rojo3", "oro2"}) {
            if (*click != '\0') {
                const HWND clicked = optionWindow(*reader::findOption(click));
                ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(clicked), BN_CLICKED),
                               reinterpret_cast<LPARAM>(clicked));
            }
            ::RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            const ClientImage image = ClientImage::of(form);
            ASSERT_FALSE(image.empty());
            for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
                const HWND option = optionWindow(id);
                if (!::IsWindowVisible(option))
                    continue;
                // Waiting: shown, disabled, and not the one left shown in its band.
                int shownInBand = 0;
                for (reader::OptionId other = 0; other < reader::kOptionCount; ++other)
                    if (reader::kOptions[other].band == reader::kOptions[id].band &&
                        ::IsWindowVisible(optionWindow(other)))
                        ++shownInBand;
                const bool waiting = !::IsWindowEnabled(option) && shownInBand > 1;
                const reader::Rgb swatch = windows::form1::offeredFace(id).swatch;
                const CaptionContrast measured =
                    captionContrastOf(image, option, form, swatch, candidates);
                const std::string name(reader::kOptions[id].name);
                std::printf("%-10s after %-9s %-9s %-8s letters %3d,%3d,%3d on %3d,%3d,%3d: "
                            "%5.2f:1\n",
                            scheme.name, *click ? click : "nothing", name.c_str(),
                            waiting ? "waiting" : "", measured.letters.red, measured.letters.green,
                            measured.letters.blue, measured.behind.red, measured.behind.green,
                            measured.behind.blue, measured.ratio);
                EXPECT_GE(measured.ratio, windows::form1::kReadableContrast)
                    << name << " after " << (*click ? click : "nothing");
                // A waiting caption in the unavailable colour, on a plate that shows unless
                // the swatch is the window's colour itself.
                const bool plateShows =
                    waiting && tests::win32::distance(swatch, scheme.window) > 0;
                EXPECT_EQ(tests::win32::distance(measured.behind, swatch) > 0, plateShows)
                    << name << ": a plate behind the caption only while it waits";
                EXPECT_EQ(tests::win32::distance(measured.letters, scheme.grayText) == 0, waiting)
                    << name << ": the unavailable colour only while it waits";
            }
        }
        // Each scheme on a Form1 of its own.
        OwnWindows::TearDown();
        OwnWindows::SetUp();
    }
}

TEST_F(HighContrast, CaptionsAreBlackOrWhiteAsTheWindowOpens) {
    const SystemColours black(kSchemes[0]);
    g_highContrast = true;
    expectHighContrastCaptions(showForm1());
}

TEST_F(HighContrast, CaptionsFollowWhenTheSettingChanges) {
    const SystemColours black(kSchemes[0]);
    const HWND form = showForm1();
    g_highContrast = true;
    ::SendMessageW(form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    expectHighContrastCaptions(form);
}

} // namespace
