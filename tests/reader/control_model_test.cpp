#include "reader/colour_table.h"
#include "reader/control_model.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using reader::Band;
using reader::ControlModel;
using reader::kOptions;

TEST(ControlModelTest, StartsWithOnlyBandOneEnabledAndNothingMarked) {
    const ControlModel model;
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(kOptions[id].name);
        EXPECT_TRUE(model.option(id).visible);
        EXPECT_EQ(model.option(id).enabled, kOptions[id].band == Band::One);
        EXPECT_FALSE(model.option(id).value);
    }
}

TEST(ControlModelTest, AllOptionsFormOneExclusiveGroup) {
    ControlModel model;
    const auto rojo1 = *reader::findOption("rojo1");
    const auto plata2 = *reader::findOption("plata2");
    model.select(rojo1);
    model.select(plata2);
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(kOptions[id].name);
        EXPECT_EQ(model.option(id).value, id == plata2);
    }
}

// Band 1 has no black, band 3 no violet, grey, white or silver, band 4 only gold and
// silver: a reading can only be made of what the code allows there.
struct BandContents {
    const char* name;
    Band band;
    std::size_t count;
    const char* absent;
};

void PrintTo(const BandContents& row, std::ostream* out) {
    *out << row.name;
}

class BandContentsTest : public ::testing::TestWithParam<BandContents> {};

TEST_P(BandContentsTest, BandsOfferOnlyTheirColours) {
    const auto& [name, band, count, absent] = GetParam();
    EXPECT_EQ(reader::optionsOf(band).size(), count);
    EXPECT_FALSE(reader::findOption(absent).has_value());
}

const BandContents kBandContents[] = {
    {"band_1_without_black", Band::One, 9, "negro1"},
    {"band_2_without_gold", Band::Two, 10, "dorado2"},
    {"band_3_without_violet", Band::Three, 8, "violeta3"},
    {"band_4_without_brown", Band::Four, 2, "cafe4"},
};

INSTANTIATE_TEST_SUITE_P(Bands, BandContentsTest, ::testing::ValuesIn(kBandContents),
                         [](const auto& row) { return std::string(row.param.name); });

class AbsentColourTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AbsentColourTest, HasNoOption) {
    EXPECT_FALSE(reader::findOption(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(ColourTable, AbsentColourTest,
                         ::testing::Values("gris3", "blanco3", "plata1"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
