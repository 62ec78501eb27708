/*
 * Checks sysinfo::GetKeyValue against a fake registry filled by each test: what it returns, what
 * it leaves in KeyVal, and whether it closes the key. Text and numbers replace KeyVal, other types
 * leave it alone though the call returns true, a failed lookup empties it, and a value of size
 * zero raises. The parameterised tests load KeyVal with kStale first, so a string left untouched
 * can be told from one that was emptied. expectClosedWhatItOpened then compares the handles the
 * fake recorded.
 */
#include "runtime/text_routines.h"
#include "support/fake_registry.h"
#include "windows/sys_info/sys_info.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::string_literals;
using runtime::kHkeyLocalMachine;
using tests::FakeRegistry;
using tests::FakeValue;

const std::string kKey = "SOFTWARE\\Tindaro\\Tests";
const std::string kValue = "Value";
// Must differ from every text a read can produce and from the empty string, or a KeyVal left alone
// would look like one that was set.
const std::string kStale = "held before";

// The four bytes of a number as the registry stores it, lowest first: 0x01020304 gives 04 03 02
// 01.
std::string dword(std::uint32_t number) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((number >> shift) & 0xFFU);
    return bytes;
}

// Every path of GetKeyValue makes one open attempt and one close: of the handle it got, or
// of handle 0 when the open failed. Nothing stays open.
void expectClosedWhatItOpened(const FakeRegistry& registry) {
    ASSERT_EQ(registry.openOptions.size(), 1U) << "one open attempt";
    EXPECT_EQ(registry.stillOpen(), 0U);
    // Comparing the whole lists also catches a handle closed twice, which a count of open handles
    // at zero need not show.
    if (registry.opened.empty())
        EXPECT_EQ(registry.closed, std::vector<runtime::RegistryKey>{0});
    else
        EXPECT_EQ(registry.closed, registry.opened);
}

// --- Values that are read --------------------------------------------------------------

struct ReadCase {
    const char* name;
    // Type and raw bytes; a terminating zero is there only if the case spells it out.
    FakeValue stored;
    std::string expected; // KeyVal afterwards
};

class GetKeyValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(GetKeyValueReads, ReturnsTrueWithTheValue) {
    FakeRegistry registry;
    registry.addValue(kHkeyLocalMachine, kKey, kValue, GetParam().stored);
    std::string KeyVal = kStale;

    EXPECT_TRUE(sysinfo::GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, KeyVal));
    EXPECT_EQ(KeyVal, GetParam().expected);
    expectClosedWhatItOpened(registry);
}

// Two texts at the edge of the 1024-byte limit: 1023 characters leave room for a terminating zero,
// while 1024 fill it with text alone, and none of them may be lost.
const std::string k1023 = std::string(1023, 'p');
const std::string k1024 = std::string(1024, 'q');

// The s suffix keeps zeros inside a literal; a plain literal would end at the first one. At most
// one trailing zero is dropped, so "ab" with two zeros keeps one. Numbers are read as signed:
// 0xFFFFFFFE gives -2, and 0x01020304 gives 16777216 + 131072 + 768 + 4 = 16909060.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueReads,
    testing::Values(
        ReadCase{"TextWithTerminatingZero",
                 {runtime::kRegSz, "C:\\Sys Info\\msinfo32.exe\0"s},
                 "C:\\Sys Info\\msinfo32.exe"},
        ReadCase{"TextWithoutTerminatingZero",
                 {runtime::kRegSz, "C:\\Sys Info\\msinfo32.exe"s},
                 "C:\\Sys Info\\msinfo32.exe"},
        ReadCase{"TextOfOneCharacterWithoutZero", {runtime::kRegSz, "x"}, "x"},
        ReadCase{"EmptyTextWithItsZero", {runtime::kRegSz, "\0"s}, ""},
        ReadCase{"OnlyOneOfTwoZerosIsDropped", {runtime::kRegSz, "ab\0\0"s}, "ab\0"s},
        ReadCase{"InnerZeroIsKept", {runtime::kRegSz, "a\0b"s}, "a\0b"s},
        ReadCase{"TextFillingTheBufferWithItsZero", {runtime::kRegSz, k1023 + "\0"s}, k1023},
        ReadCase{"TextFillingTheBufferWithoutZero", {runtime::kRegSz, k1024}, k1024},
        ReadCase{"NumberAsDecimalText", {runtime::kRegDword, dword(4711)}, "4711"},
        ReadCase{"NumberZero", {runtime::kRegDword, dword(0)}, "0"},
        ReadCase{"NumberWithEveryByteUsed", {runtime::kRegDword, dword(0x01020304)}, "16909060"},
        ReadCase{"NumberLargestPositive", {runtime::kRegDword, dword(0x7FFFFFFF)}, "2147483647"},
        ReadCase{"NumberWithHighBitIsSigned", {runtime::kRegDword, dword(0xFFFFFFFE)}, "-2"},
        ReadCase{"BinaryKeepsKeyVal", {runtime::kRegBinary, "\x01\x02\x03"s}, kStale},
        ReadCase{"ExpandableTextKeepsKeyVal", {2, "%SystemRoot%\0"s}, kStale},
        ReadCase{"MultiTextKeepsKeyVal", {7, "a\0b\0\0"s}, kStale}),
    [](const testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

// --- Values that cannot be read ---------------------------------------------------------

struct FailCase {
    const char* name;
    bool keyExists;
    bool valueExists;
    // Whole size of the value, terminating zero included; used only when valueExists is true.
    std::uint32_t valueBytes;
};

class GetKeyValueFails : public testing::TestWithParam<FailCase> {};

TEST_P(GetKeyValueFails, ReturnsFalseWithKeyValEmpty) {
    const FailCase& failure = GetParam();
    FakeRegistry registry;
    // A key without the value lets the open succeed and the query fail, whereas with no key the
    // open itself fails.
    if (failure.keyExists)
        registry.addKey(kHkeyLocalMachine, kKey);
    // The guard also keeps valueBytes - 1 from wrapping round in the rows that give 0. For 1025,
    // the value is 1024 letters and a zero.
    if (failure.valueExists)
        registry.addValue(kHkeyLocalMachine, kKey, kValue,
                          {runtime::kRegSz, std::string(failure.valueBytes - 1, 'v') + "\0"s});
    std::string KeyVal = kStale;

    EXPECT_FALSE(sysinfo::GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, KeyVal));
    // A failure empties KeyVal, unlike a successful read of a type that isn't converted, which
    // keeps it.
    EXPECT_EQ(KeyVal, "");
    expectClosedWhatItOpened(registry);
}

// 1025 bytes is the first size refused; the reading cases above show that 1024 still fits.
INSTANTIATE_TEST_SUITE_P(Errors, GetKeyValueFails,
                         testing::Values(FailCase{"MissingKey", false, false, 0},
                                         FailCase{"MissingValue", true, false, 0},
                                         FailCase{"ValueOneByteOver1024", true, true, 1025},
                                         FailCase{"ValueFarOver1024", true, true, 5000}),
                         [](const testing::TestParamInfo<FailCase>& row) {
                             // GoogleTest appends this to the test's name, so each row needs a
                             // unique name of letters, digits or underscores.
                             return std::string(row.param.name);
                         });

// --- A value whose trimming raises ------------------------------------------------------

struct RaiseCase {
    const char* name;
    std::uint32_t type;
};

// Even a binary value raises here, although its content would never reach KeyVal: the trimming
// comes before the type is looked at.
class GetKeyValueRaises : public testing::TestWithParam<RaiseCase> {};

TEST_P(GetKeyValueRaises, SizeZeroRaisesAndStillClosesTheKey) {
    FakeRegistry registry;
    // No bytes at all, not even a terminating zero; a text holding just its zero is read as empty
    // instead.
    registry.addValue(kHkeyLocalMachine, kKey, kValue, {GetParam().type, ""});
    std::string KeyVal = kStale;

    EXPECT_THROW(sysinfo::GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, KeyVal),
                 runtime::InvalidProcedureCall);
    EXPECT_EQ(KeyVal, kStale) << "the error leaves before KeyVal is set";
    // Shows that the open had succeeded before the error. Without this, a failed open followed by
    // a close of handle 0 would satisfy the helper too.
    ASSERT_EQ(registry.opened.size(), 1U);
    expectClosedWhatItOpened(registry);
}

INSTANTIATE_TEST_SUITE_P(Errors, GetKeyValueRaises,
                         testing::Values(RaiseCase{"Text", runtime::kRegSz},
                                         RaiseCase{"Number", runtime::kRegDword},
                                         RaiseCase{"Binary", runtime::kRegBinary}),
                         [](const testing::TestParamInfo<RaiseCase>& row) {
                             return std::string(row.param.name);
                         });

// --- How the calls are made -------------------------------------------------------------

TEST(GetKeyValueCalls, ReadsWhereAStandardUserMayOnlyRead) {
    FakeRegistry registry;
    // The read has to succeed with these rights alone, so GetKeyValue may not depend on being
    // granted write access.
    registry.grantedAccess = 0x20019; // KEY_READ, all that HKEY_LOCAL_MACHINE grants a user
    registry.addValue(kHkeyLocalMachine, kKey, kValue, {runtime::kRegSz, "C:\\msinfo32.exe\0"s});
    std::string KeyVal;

    EXPECT_TRUE(sysinfo::GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, KeyVal));
    EXPECT_EQ(KeyVal, "C:\\msinfo32.exe");
    EXPECT_EQ(registry.stillOpen(), 0U);
}

TEST(GetKeyValueCalls, LooksUnderTheRootItIsGiven) {
    FakeRegistry registry;
    // The same key and value names exist, but only under the other root. Finding "user" would mean
    // that the root passed in was ignored; the right outcome is that of a missing key.
    registry.addValue(runtime::kHkeyCurrentUser, kKey, kValue, {runtime::kRegSz, "user\0"s});
    std::string KeyVal = kStale;

    EXPECT_FALSE(sysinfo::GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, KeyVal));
    EXPECT_EQ(KeyVal, "");
    expectClosedWhatItOpened(registry);
}

} // namespace
