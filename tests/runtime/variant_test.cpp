/*
 * Pins down how a Variant moves between text and number. Joining and measuring work on the text
 * form of a value, whatever its kind, while arithmetic and comparison work on its number and read
 * a text as one. An empty Variant fits both sides: it adds no characters when joined and counts as
 * 0 when added.
 */
#include "runtime/variant.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using runtime::Variant;
using Kind = runtime::Variant::Kind;

// A whole double shows no decimal point, so 1.0 gives "1", and a text keeps its leading zeros.
TEST(VariantTest, TextFormOfEachKind) {
    const struct {
        const char* name;
        Variant value;
        const char* text;
    } cases[] = {
        {"empty", Variant(), ""},
        {"int16_zero", Variant::fromInt16(0), "0"},
        {"int16", Variant::fromInt16(7), "7"},
        {"int32_negative", Variant::fromInt32(-1200), "-1200"},
        {"double_fraction", Variant::fromDouble(4.7), "4.7"},
        {"double_whole", Variant::fromDouble(1.0), "1"},
        {"text", Variant::fromText("000"), "000"},
    };
    for (const auto& [name, value, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(value.text(), text);
    }
}

TEST(VariantTest, ConcatenationJoinsTheTextsOfMixedKinds) {
    const struct {
        const char* name;
        Variant left, right;
        const char* joined;
    } cases[] = {
        {"digits_and_zeros", Variant::fromInt16(4), Variant::fromText("00"), "400"},
        {"int16_zero_gives_0", Variant::fromText("22"), Variant::fromInt16(0), "220"},
        {"empty_text_adds_nothing", Variant::fromText("10"), Variant::fromText(""), "10"},
        {"empty_value_adds_nothing", Variant(), Variant::fromInt16(3), "3"},
        {"double_and_text", Variant::fromDouble(1.5), Variant::fromText("x"), "1.5x"},
    };
    for (const auto& [name, left, right, joined] : cases) {
        SCOPED_TRACE(name);
        // The unqualified call is found through the namespace of its arguments. The result is Text
        // even if it looks like a number: 4 joined with "00" is the text "400".
        const Variant result = concat(left, right);
        EXPECT_EQ(result.kind(), Kind::Text);
        EXPECT_EQ(result.text(), joined);
    }
}

TEST(VariantTest, LengthCountsCharactersOfTheText) {
    EXPECT_EQ(Variant::fromText("4700").length(), 4);
    EXPECT_EQ(Variant::fromDouble(4.7).length(), 3);
    EXPECT_EQ(Variant::fromDouble(1.0).length(), 1);
    EXPECT_EQ(Variant().length(), 0);
    // In UTF-8 the omega takes two bytes, so a count of bytes would give 3 here.
    EXPECT_EQ(Variant::fromText("kΩ").length(), 2);
}

TEST(VariantTest, ArithmeticReadsTextAsItsNumberAndGivesADouble) {
    const Variant kilo = Variant::fromText("4700") / Variant::fromInt32(1000);
    EXPECT_EQ(kilo.kind(), Kind::Double);
    EXPECT_EQ(kilo.text(), "4.7");

    // In binary doubles 0.1 * 12 lands slightly above 1.2, so this also requires the text form to
    // round that error away.
    const Variant gold = Variant::fromDouble(0.1) * Variant::fromText("12");
    EXPECT_EQ(gold.kind(), Kind::Double);
    EXPECT_EQ(gold.text(), "1.2");

    const Variant lectura = Variant::fromText("33");
    const Variant factor = Variant::fromDouble(0.05);
    // 0.05 * 33 is 1.65, hence 33 - 1.65 = 31.35 here and 33 + 1.65 = 34.65 below.
    EXPECT_EQ((lectura - factor * lectura).text(), "31.35");
    EXPECT_EQ((lectura + factor * lectura).text(), "34.65");
    // An empty Variant is 0 in arithmetic, whereas a Variant holding the empty text raises
    // TypeMismatch in the next test.
    EXPECT_EQ((Variant() + Variant::fromInt16(2)).number(), 2);
}

TEST(VariantTest, TextThatIsNoNumberIsATypeMismatch) {
    for (const char* text : {"", "abc", "4,7"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Variant::fromText(text) * Variant::fromInt16(1), runtime::TypeMismatch);
    }
}

TEST(VariantTest, ComparesNumericallyWithAWholeNumber) {
    EXPECT_TRUE(Variant::fromText("47") == 47);
    EXPECT_FALSE(Variant::fromText("47") == 48);
    EXPECT_TRUE(Variant::fromInt32(4) >= 4);
    EXPECT_TRUE(Variant::fromInt32(6) <= 6);
    EXPECT_FALSE(Variant::fromInt32(7) <= 6);
    EXPECT_TRUE(Variant::fromDouble(4.7) < 5);
    // Compared as texts these would differ; the leading zero neither matters nor makes the number
    // octal.
    EXPECT_TRUE(Variant::fromText("082") == 82);
}

} // namespace
