#include "reader/colour_table.h"
#include "reader/control_model.h"

#include <gtest/gtest.h>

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

TEST(ColourTableTest, BandsOfferOnlyTheirColours) {
    // Band 1 has no black, band 3 no violet, grey, white or silver, band 4 only gold and
    // silver: a reading can only be made of what the code allows there.
    const struct {
        Band band;
        std::size_t count;
        const char* absent;
    } cases[] = {{Band::One, 9, "negro1"},
                 {Band::Two, 10, "dorado2"},
                 {Band::Three, 8, "violeta3"},
                 {Band::Four, 2, "cafe4"}};
    for (const auto& [band, count, absent] : cases) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(reader::optionsOf(band).size(), count);
        EXPECT_FALSE(reader::findOption(absent).has_value());
    }
    for (const char* name : {"gris3", "blanco3", "plata1"})
        EXPECT_FALSE(reader::findOption(name).has_value()) << name;
}

} // namespace
