// GetKeyValue on the real Windows registry (under Wine in CI): values the test writes into
// a key of its own under HKEY_CURRENT_USER, which it removes afterwards. Windows and Wine
// may differ on whether a text comes back with its terminating 0; every expectation here
// holds either way, as the trimming does.

#include "runtime/text_routines.h"
#include "windows/sys_info/sys_info.h"
#include "windows_test_support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using runtime::kHkeyCurrentUser;

const std::string kStale = "held before";
// Each test's key sits directly under Software, named after the test and its process: no
// test has a key that another may be creating one under while it is deleted.
const std::string kKeyPrefix = "Software\\Tindaro Test ";

// The real registry, with each call's handle and result noted on the way through.
class CountingRegistry : public runtime::Registry {
public:
    explicit CountingRegistry(runtime::Registry& real) : m_real(real) {}

    long open(std::uint32_t root, const std::string& keyName, std::uint32_t options,
              std::uint32_t access, runtime::RegistryKey& result) override {
        const long status = m_real.open(root, keyName, options, access, result);
        // Failed attempts count too, while opened takes successful handles only; the difference
        // lets a test recognise a failed open.
        ++opens;
        if (status == runtime::kErrorSuccess)
            opened.push_back(result);
        return status;
    }

    long query(runtime::RegistryKey key, const std::string& valueName, std::uint32_t& type,
               char* data, std::uint32_t& size) override {
        return m_real.query(key, valueName, type, data, size);
    }

    long close(runtime::RegistryKey key) override {
        const long status = m_real.close(key);
        // Noted whatever the status, so that a close of handle 0 or a second close of the same key
        // shows up.
        closed.push_back(key);
        closeResults.push_back(status);
        return status;
    }

    int opens = 0;
    std::vector<runtime::RegistryKey> opened;
    std::vector<runtime::RegistryKey> closed;
    std::vector<long> closeResults;

private:
    // Not owned: the wrapped registry has to outlive this object.
    runtime::Registry& m_real;
};

// One open attempt, and one close: of the key it opened, which the registry accepts, or of
// handle 0 after a failed open.
void expectClosedWhatItOpened(const CountingRegistry& registry) {
    EXPECT_EQ(registry.opens, 1);
    // Has to be an ASSERT, because the lines below read the first element of closed and
    // closeResults.
    ASSERT_EQ(registry.closed.size(), 1U);
    if (registry.opened.empty()) {
        EXPECT_EQ(registry.closed[0], 0U);
    } else {
        // Comparing the whole vectors also requires that exactly one key was opened, since closed
        // has one element here.
        EXPECT_EQ(registry.closed, registry.opened);
        EXPECT_EQ(registry.closeResults[0], runtime::kErrorSuccess);
    }
}

class WindowsRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        m_keyName = kKeyPrefix + tests::uniqueTestName();
        ASSERT_EQ(::RegCreateKeyExA(tests::rootKey(kHkeyCurrentUser), m_keyName.c_str(), 0, nullptr,
                                    0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr),
                  ERROR_SUCCESS);
    }

    void TearDown() override {
        if (m_key != nullptr)
            ::RegCloseKey(m_key);
        const HKEY user = tests::rootKey(kHkeyCurrentUser);
        EXPECT_EQ(::RegDeleteTreeA(user, m_keyName.c_str()), ERROR_SUCCESS);
    }

    // Writes the bytes exactly as given: a terminating 0 is part of the value only if the caller
    // puts it into bytes.
    void setValue(const std::string& name, DWORD type, const std::string& bytes) {
        ASSERT_EQ(::RegSetValueExA(m_key, name.c_str(), 0, type,
                                   reinterpret_cast<const BYTE*>(bytes.data()),
                                   static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    const std::string& keyName() const { return m_keyName; }

private:
    std::string m_keyName;
    HKEY m_key = nullptr;
};

// Lays the number out lowest byte first, as REG_DWORD is stored: 4711 is 0x1267 and gives the
// bytes 67 12 00 00.
std::string dword(std::uint32_t number) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((number >> shift) & 0xFFU);
    return bytes;
}

// --- Values that are read --------------------------------------------------------------

struct ReadCase {
    const char* name;
    DWORD type;
    std::string bytes; // as written with RegSetValueExA
    std::string expected;
};

class WindowsRegistryReads : public WindowsRegistryTest,
                             public testing::WithParamInterface<ReadCase> {};

// Runs once per ReadCase below; the fixture gives each run its own key, so the fixed name "Value"
// cannot clash.
TEST_P(WindowsRegistryReads, GetKeyValueReturnsTheValue) {
    setValue("Value", GetParam().type, GetParam().bytes);
    CountingRegistry registry(runtime::systemPlatform().registry());
    std::string KeyVal = kStale;

    EXPECT_TRUE(sysinfo::GetKeyValue(registry, kHkeyCurrentUser, keyName(), "Value", KeyVal));
    EXPECT_EQ(KeyVal, GetParam().expected);
    expectClosedWhatItOpened(registry);
}

const std::string kPath = "C:\\Program Files\\Sys Info\\msinfo32.exe";
// With its terminating 0 this makes 1024 bytes, the largest text here that must still be read
// whole.
const std::string k1023 = std::string(1023, 'p');

// Numbers come back as signed decimal text: 0x01020304 is 16909060, and 0xFFFFFFFE is -2 rather
// than 4294967294. A binary value counts as read, yet leaves KeyVal as it was. The row names
// become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, WindowsRegistryReads,
    testing::Values(ReadCase{"TextWithTerminatingZero", REG_SZ, kPath + "\0"s, kPath},
                    ReadCase{"TextWithoutTerminatingZero", REG_SZ, kPath, kPath},
                    ReadCase{"TextFillingTheBufferWithItsZero", REG_SZ, k1023 + "\0"s, k1023},
                    ReadCase{"Number", REG_DWORD, dword(4711), "4711"},
                    ReadCase{"NumberWithEveryByteUsed", REG_DWORD, dword(0x01020304), "16909060"},
                    ReadCase{"NumberWithHighBitIsSigned", REG_DWORD, dword(0xFFFFFFFE), "-2"},
                    ReadCase{"BinaryKeepsKeyVal", REG_BINARY, "\x01\x02\x03"s, kStale}),
    [](const testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

// --- Values that cannot be read ---------------------------------------------------------

struct FailCase {
    const char* name;
    const char* written; // the value the test writes beside, or none
    std::string bytes;   // its text, as written with RegSetValueExA
    const char* keySuffix;
    const char* read;
    bool keyOpens;
};

class WindowsRegistryFailures : public WindowsRegistryTest,
                                public testing::WithParamInterface<FailCase> {};

TEST_P(WindowsRegistryFailures, GetKeyValueGivesFalseAndEmptyKeyVal) {
    const FailCase& row = GetParam();
    if (row.written != nullptr)
        setValue(row.written, REG_SZ, row.bytes);
    CountingRegistry registry(runtime::systemPlatform().registry());
    std::string KeyVal = kStale;

    EXPECT_FALSE(sysinfo::GetKeyValue(registry, kHkeyCurrentUser, keyName() + row.keySuffix,
                                      row.read, KeyVal));
    EXPECT_EQ(KeyVal, "");
    EXPECT_EQ(registry.opened.size(), row.keyOpens ? 1U : 0U);
    expectClosedWhatItOpened(registry);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, WindowsRegistryFailures,
    testing::Values(FailCase{"ValueOver1024Bytes", "Long", std::string(2000, 'l') + "\0"s, "",
                             "Long", true},
                    FailCase{"MissingValue", "Other", "x\0"s, "", "Missing", true},
                    FailCase{"MissingKeyClosesHandle0", nullptr, "", "\\Missing", "Value", false}),
    [](const testing::TestParamInfo<FailCase>& row) { return std::string(row.param.name); });

TEST_F(WindowsRegistryTest, ValueOfSizeZeroRaisesAndStillClosesTheKey) {
    // Bytes, so that no text conversion can add a terminating 0 on the way out.
    setValue("Empty", REG_BINARY, "");
    CountingRegistry registry(runtime::systemPlatform().registry());
    std::string KeyVal = kStale;

    EXPECT_THROW(sysinfo::GetKeyValue(registry, kHkeyCurrentUser, keyName(), "Empty", KeyVal),
                 runtime::InvalidProcedureCall);
    // The exception leaves KeyVal alone, unlike a failed query, which empties it.
    EXPECT_EQ(KeyVal, kStale);
    // expectClosedWhatItOpened also accepts a failed open, so the successful one is required here
    // first.
    ASSERT_EQ(registry.opened.size(), 1U);
    expectClosedWhatItOpened(registry);
}

// --- The calls themselves --------------------------------------------------------------

TEST(WindowsRegistryRoots, BothRootsOpenThroughTheir32BitValues) {
    // The roots travel as 32-bit numbers; on their way to an HKEY they must still name the
    // registry's predefined keys.
    runtime::Registry& registry = runtime::systemPlatform().registry();
    // On 64-bit Windows the predefined HKEY values are sign-extended from 32 bits, so a root that
    // was merely zero-extended would not match them. KEY_READ is enough for this and needs no
    // administrator rights under HKEY_LOCAL_MACHINE.
    for (const std::uint32_t root : {runtime::kHkeyCurrentUser, runtime::kHkeyLocalMachine}) {
        SCOPED_TRACE(root);
        runtime::RegistryKey key = 0;
        ASSERT_EQ(registry.open(root, "Software", 0, KEY_READ, key), runtime::kErrorSuccess);
        EXPECT_NE(key, 0U);
        EXPECT_EQ(registry.close(key), runtime::kErrorSuccess);
    }
}

TEST_F(WindowsRegistryTest, QueryReportsTheSizeNeededWhenTheBufferIsTooSmall) {
    setValue("Value", REG_SZ, "abcdefgh\0"s);
    runtime::Registry& registry = runtime::systemPlatform().registry();
    runtime::RegistryKey key = 0;
    ASSERT_EQ(registry.open(kHkeyCurrentUser, keyName(), 0, sysinfo::kOpenAccess, key),
              runtime::kErrorSuccess);
    std::string buffer(4, '\0');
    std::uint32_t type = 0;
    // Goes in as the room in the buffer and comes out as the size the value needs.
    std::uint32_t size = 4;

    EXPECT_EQ(registry.query(key, "Value", type, buffer.data(), size), runtime::kErrorMoreData);
    // The text has 8 characters, so the size is 8 or, with the terminating 0 counted, 9.
    EXPECT_GE(size, 8U);
    EXPECT_EQ(registry.close(key), runtime::kErrorSuccess);
}

} // namespace
