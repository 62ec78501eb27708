// How an option is drawn as a reading goes on: on offer and chosen in its colours, dimmed
// only while its band waits; and which swatches need an edge on which window.

#include "reader/colour_code_reader.h"
#include "windows/option_face.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using windows::form1::dimmed;
using windows::form1::faceOf;
using windows::form1::offeredFace;

// The name must be one in the options table, because the result is dereferenced without a check.
reader::OptionId id(const char* name) {
    return *reader::findOption(name);
}

// Goes by the option's colour, not by contrast, so blue has a black caption here although the high
// contrast face gives it a white one.
TEST(OptionFace, TheCaptionIsBlackButOnBlack) {
    for (reader::OptionId option = 0; option < reader::kOptionCount; ++option) {
        const bool black = reader::kOptions[option].colour == reader::ColourId::Black;
        EXPECT_EQ(offeredFace(option).caption,
                  black ? (reader::Rgb{255, 255, 255}) : (reader::Rgb{0, 0, 0}))
            << reader::kOptions[option].name;
    }
}

// The caption comes first and the swatch second, and each channel moves by two fifths of the
// difference: 0 towards 255 gives 102, and 255 towards 0 gives 153. A channel equal in both, like
// blue in the first case, stays put.
TEST(OptionFace, DimmedLiesTwoFifthsFromTheCaptionTowardsTheSwatch) {
    EXPECT_EQ(dimmed({0, 0, 0}, {255, 255, 0}), (reader::Rgb{102, 102, 0}));
    EXPECT_EQ(dimmed({255, 255, 255}, {0, 0, 0}), (reader::Rgb{153, 153, 153}));
}

enum class Caption { AsOffered, Dimmed };

// The clicks are replayed in order on a fresh reader before the option is looked at, so they have
// to form a reading that it accepts.
struct FaceCase {
    const char* name;
    std::vector<const char*> clicks;
    const char* option;
    Caption caption;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it
// the row would be printed as raw bytes.
void PrintTo(const FaceCase& row, std::ostream* out) {
    *out << row.name;
}

class FaceAsTheReadingGoes : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceAsTheReadingGoes, DimsOnlyABandThatWaits) {
    const FaceCase& row = GetParam();
    reader::ColourCodeReader colourReader;
    // An ignored click would leave the reader in an earlier state than the row describes, and the
    // face could then match for the wrong reason, so the test stops there.
    for (const char* click : row.clicks)
        ASSERT_NE(colourReader.click(id(click)), reader::ClickOutcome::Ignored) << click;
    const reader::OptionId option = id(row.option);
    const windows::form1::OptionFace face = faceOf(colourReader.model(), option);
    const windows::form1::OptionFace offered = offeredFace(option);
    // Dimming touches the caption alone. For azul2 at the start the swatch stays (0, 0, 255) while
    // the black caption becomes (0, 0, 102).
    EXPECT_EQ(face.swatch, offered.swatch);
    EXPECT_EQ(face.caption, row.caption == Caption::AsOffered
                                ? offered.caption
                                : dimmed(offered.caption, offered.swatch));
}

// A band is on offer once the band before it has been chosen: after azul1 the second band can be
// clicked, but rojo3 still waits. Chosen options keep their offered colours, even after all four
// bands are read.
INSTANTIATE_TEST_SUITE_P(
    Table, FaceAsTheReadingGoes,
    testing::Values(FaceCase{"OnOfferAtTheStart", {}, "amarillo1", Caption::AsOffered},
                    FaceCase{"WaitingAtTheStart", {}, "azul2", Caption::Dimmed},
                    FaceCase{"ChosenInBandOne", {"azul1"}, "azul1", Caption::AsOffered},
                    FaceCase{"BandThreeStillWaits", {"azul1"}, "rojo3", Caption::Dimmed},
                    FaceCase{
                        "ChosenBlackKeepsWhite", {"azul1", "negro2"}, "negro2", Caption::AsOffered},
                    FaceCase{"ChosenTolerance",
                             {"amarillo1", "violeta2", "rojo3", "oro2"},
                             "oro2",
                             Caption::AsOffered},
                    FaceCase{"EveryChosenBandAfterAReading",
                             {"amarillo1", "violeta2", "rojo3", "oro2"},
                             "violeta2",
                             Caption::AsOffered}),
    [](const auto& row) { return std::string(row.param.name); });

struct HighContrastCase {
    const char* name;
    std::vector<std::string> clicks;
    const char* option;
    reader::Rgb caption;
};

void PrintTo(const HighContrastCase& row, std::ostream* out) {
    *out << row.name;
}

class HighContrastFace : public testing::TestWithParam<HighContrastCase> {};

// "High Contrast Black": GrayText, Window and WindowText.
constexpr windows::form1::HighContrastScheme kBlackScheme{
    {63, 242, 63}, {0, 0, 0}, {255, 255, 255}};
// Differs from both black and white, so the expected caption alone tells the test whether a row's
// band is waiting.
constexpr reader::Rgb kUnavailableText = kBlackScheme.unavailableText;

// Black or white on offer and once chosen, whichever stands out more from the swatch; the
// scheme's unavailable text while the band waits. The swatch is the table's in every case.
TEST_P(HighContrastFace, BlackOrWhiteButWhileItsBandWaits) {
    // The names bind to the members of HighContrastCase by position, so they must follow its
    // declaration order.
    const auto& [name, clicks, option, caption] = GetParam();
    reader::ColourCodeReader colourReader;
    for (const std::string& click : clicks)
        colourReader.click(*reader::findOption(click));
    // The ordinary face is worked out first and then adapted to the scheme, so whether the band
    // waits still comes from the reader's model.
    const windows::form1::OptionFace face =
        windows::form1::inHighContrast(faceOf(colourReader.model(), id(option)), kBlackScheme);
    EXPECT_EQ(face.caption, caption);
    EXPECT_EQ(face.swatch, offeredFace(id(option)).swatch);
    // Only a waiting caption stands on a plate, of the scheme's black window.
    const bool waiting = caption == kUnavailableText;
    // The plate is optional: an option on offer or chosen must have none, which differs from
    // having a black one.
    EXPECT_EQ(face.plate, waiting ? std::optional(reader::Rgb{0, 0, 0}) : std::nullopt);
}

// A scheme whose unavailable grey is too faint on its own window (128,128,128 on white
// measures 3.95:1): a waiting caption takes the window's text colour, on the plate.
TEST(HighContrastFace, AFaintUnavailableColourGivesWayToTheWindowText) {
    const windows::form1::HighContrastScheme faint{{128, 128, 128}, {255, 255, 255}, {0, 0, 0}};
    reader::ColourCodeReader colourReader;
    // No clicks are made, so the second band waits and verde2 takes the path for unavailable text.
    const windows::form1::OptionFace face =
        windows::form1::inHighContrast(faceOf(colourReader.model(), id("verde2")), faint);
    EXPECT_EQ(face.caption, (reader::Rgb{0, 0, 0}));
    EXPECT_EQ(face.plate, (reader::Rgb{255, 255, 255}));
}

constexpr reader::Rgb kWhite{255, 255, 255};
constexpr reader::Rgb kBlack{0, 0, 0};

// The choice follows the contrast ratio. Blue measures about 8.59:1 against white and 2.44:1
// against black, so it takes white; green measures 1.37:1 against white and 15.30:1 against black,
// so it takes black.
INSTANTIATE_TEST_SUITE_P(
    Table, HighContrastFace,
    testing::Values(HighContrastCase{"BlueOnOfferIsWhite", {}, "azul1", kWhite},
                    HighContrastCase{"YellowOnOfferIsBlack", {}, "amarillo1", kBlack},
                    HighContrastCase{"GreenOnOfferIsBlack", {}, "verde1", kBlack},
                    HighContrastCase{"BlackWaitingIsUnavailable", {}, "negro2", kUnavailableText},
                    HighContrastCase{"WhiteWaitingIsUnavailable", {}, "blanco2", kUnavailableText},
                    HighContrastCase{"BlackOnOfferIsWhite", {"azul1"}, "negro2", kWhite},
                    HighContrastCase{"WhiteOnOfferIsBlack", {"azul1"}, "blanco2", kBlack},
                    HighContrastCase{"ChosenBlueStaysWhite", {"azul1"}, "azul1", kWhite},
                    HighContrastCase{
                        "ChosenBlackStaysWhite", {"azul1", "negro2"}, "negro2", kWhite}),
    [](const auto& row) { return std::string(row.param.name); });

struct EdgeCase {
    const char* name;
    reader::Rgb swatch;
    reader::Rgb window;
    bool edge;
};

void PrintTo(const EdgeCase& row, std::ostream* out) {
    *out << row.name;
}

class SwatchEdge : public testing::TestWithParam<EdgeCase> {};

// The answer depends on the pair, not on the swatch alone: white needs an edge on the dialog grey
// but not on a black window, and black the other way round.
TEST_P(SwatchEdge, OnlyWhereTheSwatchDoesNotStandOut) {
    EXPECT_EQ(windows::form1::needsEdge(GetParam().swatch, GetParam().window), GetParam().edge);
}

constexpr reader::Rgb kDialogGrey{240, 240, 240};
constexpr reader::Rgb kBlackWindow{0, 0, 0};

// On the dialog grey, white measures about 1.14:1 and silver 1.16:1, both under 1.5:1, while red
// reaches about 3.5:1. Black on black is 1:1, the lowest ratio there is.
INSTANTIATE_TEST_SUITE_P(
    Table, SwatchEdge,
    testing::Values(
        EdgeCase{"WhiteOnTheDialogGrey", offeredFace(id("blanco1")).swatch, kDialogGrey, true},
        EdgeCase{"SilverOnTheDialogGrey", offeredFace(id("plata2")).swatch, kDialogGrey, true},
        EdgeCase{"BlackOnABlackWindow", offeredFace(id("negro2")).swatch, kBlackWindow, true},
        EdgeCase{"RedOnTheDialogGrey", offeredFace(id("rojo1")).swatch, kDialogGrey, false},
        EdgeCase{"BlackOnTheDialogGrey", offeredFace(id("negro2")).swatch, kDialogGrey, false},
        EdgeCase{"WhiteOnABlackWindow", offeredFace(id("blanco1")).swatch, kBlackWindow, false},
        // 1.37:1, between the 1.5:1 below which an edge is drawn and what a looser rule takes.
        EdgeCase{"GreenOnAWhiteWindow", {0, 255, 0}, {255, 255, 255}, true},
        // 1.67:1, just above it.
        EdgeCase{"GreyOnAWhiteWindow", {200, 200, 200}, {255, 255, 255}, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The ratio is the lighter luminance plus 0.05 over the darker plus 0.05, so white and black give
// 1.05 / 0.05 = 21 in either argument order, and a colour against itself gives 1.
TEST(ContrastRatio, RunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(windows::form1::contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(windows::form1::contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(windows::form1::contrastRatio({128, 128, 128}, {128, 128, 128}), 1.0);
    // Each primary by its own weight: red 0.2126, green 0.7152, blue 0.0722 of the luminance.
    EXPECT_NEAR(windows::form1::contrastRatio({255, 0, 0}, {0, 0, 0}), 5.25, 0.01);
    // Against black the weight shows directly: (0.7152 + 0.05) / 0.05 is 15.304, within the 0.01
    // allowed.
    EXPECT_NEAR(windows::form1::contrastRatio({0, 255, 0}, {0, 0, 0}), 15.30, 0.01);
    EXPECT_NEAR(windows::form1::contrastRatio({0, 0, 255}, {0, 0, 0}), 2.44, 0.01);
    // WCAG's own example: #767676 on white is 4.54:1.
    EXPECT_NEAR(windows::form1::contrastRatio({118, 118, 118}, {255, 255, 255}), 4.54, 0.01);
}

} // namespace
