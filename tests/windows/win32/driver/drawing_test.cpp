// What the running Form1 draws, read from the screen's pixels: every option on its own
// colour, the caption of an option whose band waits dimmed towards that colour instead of
// the system's grey, a chosen option's caption as readable as on offer, an edge around the
// swatches that would not stand out from the dialog's face and around no other, and the ohm
// signs drawn as a glyph, not as the box of a character the face lacks.

#include "client_image.h"
#include "control_windows.h"
#include "driven_form1.h"
#include "expected_dpi.h"
#include "expected_faces.h"
#include "key_input.h"
#include "tindaro_process.h"
#include "windows/form1_layout.h"
#include "windows/option_face.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <vector>

namespace {

using namespace tests::win32;
using windows::form1::offeredFace;

class DrawingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
        ASSERT_TRUE(bringToFront(m_program.form1()));
    }

    ClientImage capture() const {
        m_program.settle();
        return ClientImage::of(m_program.form1());
    }

    static windows::PixelRect rectOf(std::string_view name) {
        const auto table = windows::form1::controls();
        const double dpi = expectedDpi();
        return windows::pixelRect(table[windows::rowOf(table, name)], dpi, dpi);
    }

    static reader::Rgb mostFrequent(const ClientImage& image, const windows::PixelRect& area) {
        std::map<std::uint32_t, int> counts;
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x) {
                const reader::Rgb pixel = image.at(x, y);
                ++counts[(std::uint32_t{pixel.red} << 16) | (std::uint32_t{pixel.green} << 8) |
                         pixel.blue];
            }
        }
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](auto a, auto b) { return a.second < b.second; });
        return {static_cast<std::uint8_t>(most->first >> 16),
                static_cast<std::uint8_t>(most->first >> 8),
                static_cast<std::uint8_t>(most->first)};
    }

    // How far colour is from the nearest mix of from and to.
    static int distanceFromMix(reader::Rgb colour, reader::Rgb from, reader::Rgb to) {
        int nearest = 255;
        for (int step = 0; step <= 32; ++step) {
            const auto mix = [step](int a, int b) {
                return static_cast<std::uint8_t>(a + (b - a) * step / 32);
            };
            const reader::Rgb mixed{mix(from.red, to.red), mix(from.green, to.green),
                                    mix(from.blue, to.blue)};
            nearest = std::min(nearest, distance(colour, mixed));
        }
        return nearest;
    }

    // The caption of option name is drawn on swatch in colour: dark strokes, and no pixel of
    // any other than a mix of swatch and colour. Returns how far from the swatch its strokes
    // reach: thin strokes reach a colour only part of the way.
    int expectCaptionIn(const ClientImage& image, std::string_view name, reader::Rgb swatch,
                        reader::Rgb colour) const {
        SCOPED_TRACE(std::string(name));
        // The caption's side of the option, right of its mark. A column's options overlap
        // by a pixel or two (480 twips apart, 495 high), so the edge rows may show the
        // neighbour's colour.
        windows::PixelRect caption = rectOf(name);
        caption.left += caption.width / 3;
        caption.width -= caption.width / 3 + 2;
        caption.top += 3;
        caption.height -= 6;
        int darkest = 255;
        reader::Rgb farthest = swatch;
        int strayColour = 0;
        for (int y = caption.top; y < caption.top + caption.height; ++y) {
            for (int x = caption.left; x < caption.left + caption.width; ++x) {
                const reader::Rgb pixel = image.at(x, y);
                if (distance(pixel, swatch) < 48)
                    continue;
                darkest = std::min(darkest, greyOf(pixel));
                if (distance(pixel, swatch) > distance(farthest, swatch))
                    farthest = pixel;
                // Smoothing mixes the text with the ground, never with another colour: on
                // yellow, the system's grey has blue in it.
                strayColour += distanceFromMix(pixel, swatch, colour) > 32 ? 1 : 0;
            }
        }
        EXPECT_LT(darkest, 128);
        EXPECT_EQ(strayColour, 0);
        return distance(farthest, swatch);
    }

    TindaroProcess m_program;
};

TEST_F(DrawingTest, EveryOptionShowsItsColour) {
    const ClientImage image = capture();
    ASSERT_FALSE(image.empty());
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        const std::string_view name = reader::kOptions[id].name;
        const reader::Rgb expected = offeredFace(id).swatch;
        const reader::Rgb shown = mostFrequent(image, rectOf(name));
        EXPECT_EQ(distance(shown, expected), 0) << name << " shows " << int{shown.red} << ","
                                                << int{shown.green} << "," << int{shown.blue};
    }
}

TEST_F(DrawingTest, CaptionsOfABandThatWaitsAreDimmedTowardsTheirColour) {
    // At the start band 2 waits: amarillo2 on yellow, blanco2 on white.
    const ClientImage image = capture();
    ASSERT_FALSE(image.empty());
    for (const std::string_view name : {"amarillo2", "blanco2"}) {
        const auto offered = offeredFace(*reader::findOption(name));
        const reader::Rgb swatch = offered.swatch;
        const reader::Rgb caption = offered.caption;
        const reader::Rgb dimmed = windows::form1::dimmed(caption, swatch);
        // No stroke goes past the dimmed colour towards the caption's own.
        EXPECT_LE(expectCaptionIn(image, name, swatch, dimmed), distance(dimmed, swatch) + 16)
            << name;
    }
}

TEST_F(DrawingTest, ChosenCaptionsAreAsReadableAsOnOffer) {
    DrivenForm1 form1(m_program);
    ASSERT_TRUE(form1.clickAll({"amarillo1", "violeta2", "rojo3", "oro2"}));
    const ClientImage image = capture();
    ASSERT_FALSE(image.empty());
    for (const std::string_view name : {"amarillo1", "violeta2", "rojo3", "oro2"}) {
        const auto offered = offeredFace(*reader::findOption(name));
        const reader::Rgb swatch = offered.swatch;
        const reader::Rgb caption = offered.caption;
        const reader::Rgb dimmed = windows::form1::dimmed(caption, swatch);
        // The strokes go well past where a dimmed caption's would stop.
        EXPECT_GT(expectCaptionIn(image, name, swatch, caption), distance(dimmed, swatch) + 16)
            << name;
    }
}

// The colours whose swatch stands out less than 1.5:1 from each face these tests may run on:
// Wine's light grey, Windows' own, and the black of the high-contrast pass (tests/wine/run.sh).
struct FaceEdges {
    reader::Rgb face;
    std::vector<std::string_view> edgedColours;
};
const FaceEdges kFaceEdges[] = {
    // amarillo 1.02:1, oro 1.05, blanco 1.09, plata 1.21, verde 1.26; naranja 2.31 the least
    // of the rest.
    {{245, 245, 245}, {"Amarillo", "Verde", "Blanco", "Oro", "Plata"}},
    // amarillo 1.06:1, oro 1.10, blanco 1.14, plata 1.16, verde 1.20; naranja 2.21.
    {{240, 240, 240}, {"Amarillo", "Verde", "Blanco", "Oro", "Plata"}},
    // negro 1:1; azul 2.44:1 the least of the rest.
    {{0, 0, 0}, {"Negro"}},
};

TEST_F(DrawingTest, OnlySwatchesThatDoNotStandOutHaveAnEdge) {
    const ClientImage image = capture();
    ASSERT_FALSE(image.empty());
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    const reader::Rgb dialogFace{GetRValue(face), GetGValue(face), GetBValue(face)};
    const reader::Rgb dialogText{GetRValue(text), GetGValue(text), GetBValue(text)};
    const auto expected =
        std::find_if(std::begin(kFaceEdges), std::end(kFaceEdges),
                     [&](const FaceEdges& row) { return row.face == dialogFace; });
    ASSERT_NE(expected, std::end(kFaceEdges))
        << "no expectation for a face of " << int{dialogFace.red} << " " << int{dialogFace.green}
        << " " << int{dialogFace.blue};
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        const std::string_view name = reader::kOptions[id].name;
        const std::string_view colour = reader::colourOf(id).caption;
        const bool edge = std::find(expected->edgedColours.begin(), expected->edgedColours.end(),
                                    colour) != expected->edgedColours.end();
        // The right edge a quarter down: clear of the mark, the caption and the neighbours.
        const windows::PixelRect rect = rectOf(name);
        const reader::Rgb shown = image.at(rect.left + rect.width - 1, rect.top + rect.height / 4);
        EXPECT_EQ(distance(shown, edge ? dialogText : offeredFace(id).swatch), 0)
            << name << (edge ? " has no edge" : " has an edge it should not have");
    }
}

TEST_F(DrawingTest, TheOhmSignIsAGlyphNotTheMissingCharacterBox) {
    const int dpi = expectedDpi();
    // The detector itself, on this process's own drawing in the window's face: the face
    // draws its box for an unassigned code point, and a glyph for a letter. (It may draw
    // its box for the ohm sign too: the window then draws the sign in another face.)
    const ClientImage box =
        ClientImage::ofText(L"\uE000", L"MS Shell Dlg 2", windows::form1::kOhmPointSize, dpi);
    const ClientImage letter =
        ClientImage::ofText(L"W", L"MS Shell Dlg 2", windows::form1::kOhmPointSize, dpi);
    const reader::Rgb white{255, 255, 255};
    ASSERT_TRUE(isHollowRectangle(box, {0, 0, box.width(), box.height()}, white));
    ASSERT_FALSE(isHollowRectangle(letter, {0, 0, letter.width(), letter.height()}, white));

    const ClientImage image = capture();
    ASSERT_FALSE(image.empty());
    const windows::PixelRect label = rectOf("Label6");
    const reader::Rgb ground = image.at(label.left, label.top);
    const Ink ink = inkOf(image, label, ground);
    EXPECT_GT(ink.count, 0) << "Label6 draws nothing";
    EXPECT_FALSE(isHollowRectangle(image, label, ground)) << "Label6 draws the missing glyph";
}

TEST_F(DrawingTest, TheOhmSignIsDrawnInTheFirstFaceThatHasIt) {
    // With DejaVu Sans Condensed as the dialogs' face the sign is the face's own. Wine's own
    // Tahoma lacks it, and no Segoe UI, Arial or Microsoft Sans Serif is there to have it:
    // then it is Symbol's "W", the ohm sign of the symbol character set.
    const bool symbol = withWinesOwnFaces();
    EXPECT_EQ(textOf(form1Control(m_program.form1(), "Label6")), symbol ? "W" : "\u03A9");

    // And it is drawn in that face: its ink is much nearer that glyph, drawn here alone, than
    // any other the sign could have become, under half as far. (A sign in the wrong face may
    // also be cut, or made smaller to fit, and then be like none of them.)
    struct Glyph {
        const wchar_t* text;
        const wchar_t* face;
    };
    const Glyph expected = symbol ? Glyph{L"W", L"Symbol"} : Glyph{L"\u03A9", L"MS Shell Dlg 2"};
    const Glyph others[] = {{L"W", L"MS Shell Dlg 2"},
                            symbol ? Glyph{L"\u03A9", L"MS Shell Dlg 2"} : Glyph{L"W", L"Symbol"}};
    const ClientImage image = capture();
    ASSERT_FALSE(image.empty());
    const windows::PixelRect label = rectOf("Label6");
    const InkedArea drawn{image, label, image.at(label.left, label.top)};
    const auto differenceFrom = [&](const Glyph& glyph) {
        // In the quality the window's fonts ask for.
        const ClientImage alone = ClientImage::ofText(
            glyph.text, glyph.face, windows::form1::kOhmPointSize, expectedDpi(), DEFAULT_QUALITY);
        return inkDifference(drawn,
                             {alone, {0, 0, alone.width(), alone.height()}, {255, 255, 255}});
    };
    const int fromExpected = differenceFrom(expected);
    for (const Glyph& other : others) {
        EXPECT_LT(2 * fromExpected, differenceFrom(other))
            << "Label6 looks too like \"" << (other.text[0] == L'W' ? "W" : "\u03A9") << "\" in "
            << (other.face[0] == L'S' ? "Symbol" : "MS Shell Dlg 2");
    }
}

} // namespace
