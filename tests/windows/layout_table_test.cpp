// The window tables both front-ends draw: the one conversion from twips to pixels, the
// rows' names, the tab orders and the options' colours.

#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"
#include "windows/layout_table.h"
#include "windows/twips.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using windows::ControlKind;
using windows::ControlSpec;
using windows::PixelRect;

// A pixel is 1440 / dpi twips, so the expected value is twips x dpi / 1440 rounded to the nearest
// whole number, with a half going up. For example, 975 twips at 144 DPI are 97.5 pixels and give
// 98, while 5895 at 120 DPI are 491.25 and give 491.
struct Conversion {
    const char* name;
    double dpi;
    int twips;
    int pixels;
};

class TwipsConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(TwipsConversion, RoundsToTheNearestPixel) {
    const Conversion& row = GetParam();
    EXPECT_EQ(windows::twipsToPixels(row.twips, row.dpi), row.pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, TwipsConversion,
                         ::testing::Values(Conversion{"at96_15TwipsAPixel", 96, 7575, 505},
                                           Conversion{"at96_AnOptionsHeight", 96, 495, 33},
                                           Conversion{"at96_Zero", 96, 0, 0},
                                           Conversion{"at120_12TwipsAPixel", 120, 5895, 491},
                                           Conversion{"at144_10TwipsAPixel", 144, 975, 98},
                                           Conversion{"at192_7AndAHalfTwipsAPixel", 192, 135, 18},
                                           Conversion{"at192_RoundedToTheNearest", 192, 100, 13},
                                           Conversion{"at120_HalfAPixelRoundsUp", 120, 6, 1},
                                           Conversion{"at120_UnderHalfRoundsDown", 120, 5, 0}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// At 96 DPI all four values divide by 15 exactly. At 144 DPI the width comes to 97.5 pixels and
// the height to 49.5, and both round up, so lengths follow the same rule as positions.
TEST(PixelRect, EachEdgeIsConvertedOnItsOwn) {
    const ControlSpec option{
        .name = "x", .kind = ControlKind::Option, .rect = {1320, 720, 975, 495}};
    EXPECT_EQ(windows::pixelRect(option, 96, 96), (PixelRect{88, 48, 65, 33}));
    EXPECT_EQ(windows::pixelRect(option, 144, 144), (PixelRect{132, 72, 98, 50}));
}

// A line's length gains a pixel for its far end: 5880 / 15 is 392 and becomes 393, 2520 / 15 is
// 168 and becomes 169. The same added pixel turns the zero thickness into 1; without it the
// rectangle would be empty.
TEST(PixelRect, ALineIncludesBothEnds) {
    const ControlSpec vertical{.name = "v", .kind = ControlKind::Line, .rect = {5040, 0, 0, 5880}};
    const ControlSpec horizontal{
        .name = "h", .kind = ControlKind::Line, .rect = {5040, 2400, 2520, 0}};
    EXPECT_EQ(windows::pixelRect(vertical, 96, 96), (PixelRect{336, 0, 1, 393}));
    EXPECT_EQ(windows::pixelRect(horizontal, 96, 96), (PixelRect{336, 160, 169, 1}));
}

TEST(WindowTables, ClientSizes) {
    EXPECT_EQ(windows::twipsToPixels(windows::form1::kClientSize.width, 96), 505);
    EXPECT_EQ(windows::twipsToPixels(windows::form1::kClientSize.height, 96), 393);
    // At 10 twips a pixel, 758 needs at least 7575 twips, while 505 at 96 DPI is also reached from
    // 7568. Together the two checks hold the width between 7575 and 7582 twips.
    EXPECT_EQ(windows::twipsToPixels(windows::form1::kClientSize.width, 144), 758);
    EXPECT_EQ(windows::twipsToPixels(windows::frm_about::kClientSize.width, 96), 344);
    EXPECT_EQ(windows::twipsToPixels(windows::frm_about::kClientSize.height, 96), 278);
}

// The spans only view the tables, and the parameter is kept until its tests run, so the storage
// behind controls() and tabOrder() has to last that long.
struct Window {
    const char* name;
    std::span<const ControlSpec> controls;
    std::span<const std::string_view> tabOrder;
};

class EachWindow : public ::testing::TestWithParam<Window> {};

TEST_P(EachWindow, RowsAreNamedOnce) {
    std::set<std::string_view> names;
    for (const ControlSpec& control : GetParam().controls) {
        EXPECT_FALSE(control.name.empty());
        // insert reports false in second when the name is already in the set, so the second row of
        // a duplicated pair is the one named in the failure.
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
    }
}

// Checks which names the tab order holds, not their sequence. Multisets keep duplicates, so a
// button listed twice fails here where a plain set would hide it; a label in the order, or an
// option left out, fails too.
TEST_P(EachWindow, TabOrderHoldsEveryButtonAndOptionOnce) {
    std::multiset<std::string_view> focusable;
    for (const ControlSpec& control : GetParam().controls)
        if (control.kind == ControlKind::Button || control.kind == ControlKind::Option)
            focusable.insert(control.name);
    const std::multiset<std::string_view> ordered(GetParam().tabOrder.begin(),
                                                  GetParam().tabOrder.end());
    EXPECT_EQ(ordered, focusable);
}

TEST_P(EachWindow, AnUnknownNameIsAFaultNotANull) {
    EXPECT_THROW(windows::rowOf(GetParam().controls, "Label99"), windows::NoSuchControl);
    EXPECT_THROW(windows::rowOf(GetParam().controls, ""), windows::NoSuchControl);
    // The found index is used to read the table again, which proves that it points at the named
    // row. front() needs a tab order that is not empty.
    const std::string_view first = GetParam().tabOrder.front();
    EXPECT_EQ(GetParam().controls[windows::rowOf(GetParam().controls, first)].name, first);
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, EachWindow,
                         ::testing::Values(Window{"Form1", windows::form1::controls(),
                                                  windows::form1::tabOrder()},
                                           Window{"frmAbout", windows::frm_about::controls(),
                                                  windows::frm_about::tabOrder()}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// A click comes in by row and goes to the reader by option: every option's row is found
// from its option and back, and no other row is an option's.
TEST(Form1Table, EveryOptionsRowIsFoundFromItsOptionAndBack) {
    const auto table = windows::form1::controls();
    std::size_t options = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        SCOPED_TRACE(std::string(table[row].name));
        const auto option = windows::form1::optionOfRow(row);
        // Checked both ways: an option's row must give an option and any other row must give none.
        // ASSERT leaves the test on a mismatch, before the option is read below.
        ASSERT_EQ(option.has_value(), table[row].kind == ControlKind::Option);
        if (!option)
            continue;
        ++options;
        EXPECT_EQ(windows::form1::rowOfOption(*option), row);
        EXPECT_EQ(table[row].name, reader::kOptions[*option].name);
    }
    // Two rows cannot share an option, since rowOfOption gives back a single row, so a matching
    // count means that no option is left without a row.
    EXPECT_EQ(options, reader::kOptionCount);
    // One past the last row gives no option instead of reading outside the table.
    EXPECT_FALSE(windows::form1::optionOfRow(table.size()).has_value());
}

// The five ohm signs, beside Labeld, ko, mo, max and min, are drawn at 8.25 points; every
// other control in the window's font.
TEST(Form1Table, OnlyTheOhmSignsHaveASizeOfTheirOwn) {
    const std::set<std::string_view> ohmSigns{"Label6", "Label8", "Label7", "Label16", "Label17"};
    for (const ControlSpec& control : windows::form1::controls()) {
        const bool ohm = ohmSigns.count(control.name) == 1;
        // A size of 0 stands for the window's own font. Exact comparison works because 8.25 has an
        // exact binary form.
        EXPECT_EQ(control.pointSize, ohm ? 8.25 : 0.0) << control.name;
        if (ohm) {
            // This is the Greek capital omega, not the separate ohm sign U+2126, which looks alike
            // but would compare unequal.
            EXPECT_EQ(control.caption, "\u03A9") << control.name;
        }
    }
}

struct Spoken {
    const char* name;
    ControlKind kind;
    const char* caption;
    const char* spoken;
};

class SpokenCaption : public ::testing::TestWithParam<Spoken> {};

// In a button's caption a single ampersand is dropped, even at the end, and a doubled one is
// spoken as one. A label's ampersand is ordinary text, so the kind decides whether "A & B" stays
// whole.
TEST_P(SpokenCaption, LeavesOutTheAccessKeyMark) {
    const Spoken& row = GetParam();
    const ControlSpec control{.name = "x", .kind = row.kind, .caption = row.caption};
    EXPECT_EQ(windows::spokenCaption(control), row.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpokenCaption,
    ::testing::Values(Spoken{"ButtonAccessKey", ControlKind::Button, "&Información...",
                             "Información..."},
                      Spoken{"DoubledAmpersand", ControlKind::Button, "A && B", "A & B"},
                      Spoken{"TrailingAmpersand", ControlKind::Button, "Salir&", "Salir"},
                      Spoken{"OptionPlain", ControlKind::Option, "Rojo", "Rojo"},
                      Spoken{"LabelKeepsItsAmpersand", ControlKind::Label, "A & B", "A & B"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

} // namespace
