/*
 * Checks the control model's starting state and its exclusive selection, then the colour table it
 * is built on. The model tests walk ids from 0 to kOptionCount, using each id both for the model
 * and as an index into kOptions. The table tests are parameterised: one compares each band's
 * options with a written-out list, the other looks up names that must not be found.
 */
#include "reader/colour_table.h"
#include "reader/control_model.h"
#include "support/band_options.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using reader::Band;
using reader::ControlModel;
using reader::kOptions;

TEST(ControlModelTest, StartsWithOnlyBandOneEnabledAndNothingMarked) {
    const ControlModel model;
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(kOptions[id].name);
        EXPECT_TRUE(model.option(id).visible);
        // Enabled must match exactly: true for a band 1 option, false for one of another band.
        EXPECT_EQ(model.option(id).enabled, kOptions[id].band == Band::One);
        EXPECT_FALSE(model.option(id).value);
    }
}

TEST(ControlModelTest, AllOptionsFormOneExclusiveGroup) {
    ControlModel model;
    const auto rojo1 = *reader::findOption("rojo1");
    const auto plata2 = *reader::findOption("plata2");
    model.select(rojo1);
    // The two options are in bands 1 and 4, so the second selection must clear a mark in another
    // band. It must also take effect although plata2 starts disabled.
    model.select(plata2);
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(kOptions[id].name);
        EXPECT_EQ(model.option(id).value, id == plata2);
    }
}

// Band 1 has no black, band 3 no violet, grey, white or silver, band 4 only gold and
// silver: a reading can only be made of what the code allows there, in the order the
// columns show them, from black down.
struct BandContents {
    const char* name;
    Band band;
    std::vector<std::string_view> options;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BandContents; failures then show the row's name.
void PrintTo(const BandContents& row, std::ostream* out) {
    *out << row.name;
}

class BandContentsTest : public ::testing::TestWithParam<BandContents> {};

TEST_P(BandContentsTest, BandsOfferOnlyTheirColours) {
    const auto& [name, band, options] = GetParam();
    std::vector<std::string_view> offered;
    for (const reader::OptionSpec& option : tests::optionsOf(band))
        offered.push_back(option.name);
    // Vector equality also checks order and count, so a swapped, extra or missing option fails.
    EXPECT_EQ(offered, options);
}

// The digit ending a name is not always its band: dorado1 is in band 3, oro2 in band 4.
const BandContents kBandContents[] = {
    {"band_1_without_black",
     Band::One,
     {"cafe1", "rojo1", "naranja1", "amarillo1", "verde1", "azul1", "violeta1", "gris1",
      "blanco1"}},
    {"band_2_every_digit",
     Band::Two,
     {"negro2", "cafe2", "rojo2", "naranja2", "amarillo2", "verde2", "azul2", "violeta2", "gris2",
      "blanco2"}},
    {"band_3_up_to_blue_and_gold",
     Band::Three,
     {"negro3", "cafe3", "rojo3", "naranja3", "amarillo3", "verde3", "azul3", "dorado1"}},
    {"band_4_gold_and_silver", Band::Four, {"oro2", "plata2"}},
};

INSTANTIATE_TEST_SUITE_P(Bands, BandContentsTest, ::testing::ValuesIn(kBandContents),
                         [](const auto& row) { return std::string(row.param.name); });

class AbsentColourTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AbsentColourTest, HasNoOption) {
    EXPECT_FALSE(reader::findOption(GetParam()).has_value());
}

// Each name doubles as the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ColourTable, AbsentColourTest,
                         ::testing::Values("gris3", "blanco3", "plata1"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
