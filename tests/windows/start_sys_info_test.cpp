/*
 * Runs StartSysInfo on a fake platform and a message recorder, then reads back what was started,
 * tested, closed and shown. Try 1 starts the program stored as "PATH"; try 2, reached when that
 * key or value is missing, joins the "MSINFO" folder and the program's name and tests for the file
 * first. What stops both tries ends in a single message. The fake's registry, files and throwing
 * hooks must be set before the call they are to affect, since the call does its whole work before
 * it returns.
 */
#include "support/fake_platform.h"
#include "support/recording_messages.h"
#include "windows/sys_info/sys_info.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using runtime::kHkeyLocalMachine;
using tests::FakePlatform;
using tests::FakeValue;
using tests::RecordingMessages;

const std::string kPathKey(sysinfo::kPathKey);
const std::string kFolderKey(sysinfo::kFolderKey);
const std::string kProgram = "C:\\Program Files\\Common Files\\Sys Info\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\MSInfo";
// Built from kFolder, so it must stay below it: constants of one file are initialised in the order
// they are written. The tests compare paths as exact text, capitals included.
const std::string kFolderProgram = kFolder + "\\MSINFO32.EXE";

// Adds no terminating zero of its own: the caller writes it into the value, so that a test can
// also store text without one.
void setPath(FakePlatform& platform, FakeValue value) {
    platform.fakeRegistry.addValue(kHkeyLocalMachine, kPathKey, "PATH", std::move(value));
}

void setFolder(FakePlatform& platform, FakeValue value) {
    platform.fakeRegistry.addValue(kHkeyLocalMachine, kFolderKey, "MSINFO", std::move(value));
}

// The closes are compared with the open attempts, not with the opens that succeeded, so a key that
// could not be opened counts as well.
void expectNoKeyLeftOpen(const FakePlatform& platform) {
    EXPECT_EQ(platform.fakeRegistry.stillOpen(), 0U);
    EXPECT_EQ(platform.fakeRegistry.closed.size(), platform.fakeRegistry.openOptions.size())
        << "one close for each open attempt";
}

void expectTheMessageOnce(const RecordingMessages& messages) {
    // ASSERT leaves only this helper, not the test that called it. It has to come first because
    // the lines below index shown[0].
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].prompt, "System Information Is Unavailable At This Time");
    EXPECT_EQ(messages.shown[0].title, std::nullopt) << "the application's name is the title";
}

// --- Starts ----------------------------------------------------------------------------

TEST(StartSysInfoStarts, Try1StartsItsPathWithStyle1AndNoFileTest) {
    FakePlatform platform;
    // The s suffix matters: a plain "\0" is an empty C string and would append nothing. With it
    // the value is one byte longer than kProgram, and the path started must come back without that
    // byte.
    setPath(platform, {runtime::kRegSz, kProgram + "\0"s});
    setFolder(platform, {runtime::kRegSz, kFolder + "\0"s});
    // Both programs exist, so try 2 would succeed too, and the path started tells which try was
    // used.
    platform.files = {kProgram, kFolderProgram};
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);

    ASSERT_EQ(platform.started.size(), 1U);
    EXPECT_EQ(platform.started[0].path, kProgram);
    EXPECT_EQ(platform.started[0].style, runtime::WindowStyle::NormalFocus);
    // Pins the number behind the enumerator as well as its name.
    EXPECT_EQ(static_cast<int>(platform.started[0].style), 1);
    EXPECT_TRUE(platform.fileTests.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(platform.fakeRegistry.openOptions.size(), 1U) << "try 2 is not looked at";
    expectNoKeyLeftOpen(platform);
}

TEST(StartSysInfoStarts, Try1PathIsHandedOnAsItIsStored) {
    // Quotes, ';', '$' and spaces are the program's business, not the launcher's.
    const std::string odd = "C:\\a \"b\"; $(c) & d\\sys info.exe";
    FakePlatform platform;
    // Stored without a terminating zero, so this also checks that the last character, the "e" of
    // "exe", is not cut off as if it were one.
    setPath(platform, {runtime::kRegSz, odd});
    platform.files = {odd};
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);

    ASSERT_EQ(platform.started.size(), 1U);
    EXPECT_EQ(platform.started[0].path, odd);
    EXPECT_TRUE(messages.shown.empty());
}

struct Try2Case {
    const char* name;
    bool try1KeyExists; // the key of try 1 exists without its "PATH" value
    FakeValue folder;
};

class StartSysInfoTry2 : public testing::TestWithParam<Try2Case> {};

TEST_P(StartSysInfoTry2, StartsMsinfo32InTheFolderAfterTheFileTest) {
    FakePlatform platform;
    // Without the key the open itself fails; with the key but no value the open succeeds and the
    // read fails. Both must lead on to try 2.
    if (GetParam().try1KeyExists)
        platform.fakeRegistry.addKey(kHkeyLocalMachine, kPathKey);
    setFolder(platform, GetParam().folder);
    platform.files = {kFolderProgram};
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);

    // One test, of the joined path. The folder's terminating zero has to go before the join: left
    // in, it would stand between "MSInfo" and "\MSINFO32.EXE" and the comparison would fail.
    EXPECT_EQ(platform.fileTests, std::vector<std::string>{kFolderProgram});
    ASSERT_EQ(platform.started.size(), 1U);
    EXPECT_EQ(platform.started[0].path, kFolderProgram);
    EXPECT_EQ(platform.started[0].style, runtime::WindowStyle::NormalFocus);
    EXPECT_TRUE(messages.shown.empty());
    expectNoKeyLeftOpen(platform);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartSysInfoTry2,
    testing::Values(Try2Case{"Try1KeyMissing", false, {runtime::kRegSz, kFolder + "\0"s}},
                    Try2Case{"Try1ValueMissing", true, {runtime::kRegSz, kFolder + "\0"s}},
                    Try2Case{"FolderWithoutTerminatingZero", false, {runtime::kRegSz, kFolder}}),
    [](const testing::TestParamInfo<Try2Case>& row) { return std::string(row.param.name); });

// --- Everything that ends in the message ------------------------------------------------

struct FailureCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they use the constants
    // and helpers above.
    void (*arrange)(FakePlatform&);
    // Paths handed to the platform to start, in order, refused ones included. An empty list means
    // that no start was attempted, while {""} means one attempt with an empty path.
    std::vector<std::string> expectedStartAttempts;
};

class StartSysInfoFails : public testing::TestWithParam<FailureCase> {};

TEST_P(StartSysInfoFails, ShowsTheMessageAndLeavesNothingOpen) {
    FakePlatform platform;
    GetParam().arrange(platform);
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);

    expectTheMessageOnce(messages);
    // Nothing started is not enough: the attempts below tell a refused start from a run that ended
    // before it.
    EXPECT_TRUE(platform.started.empty());
    EXPECT_EQ(platform.startAttempts, GetParam().expectedStartAttempts);
    expectNoKeyLeftOpen(platform);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, StartSysInfoFails,
    testing::Values(FailureCase{"NeitherKeyExists", [](FakePlatform&) {}, {}},
                    FailureCase{"BothKeysWithoutTheirValues",
                                [](FakePlatform& p) {
                                    p.fakeRegistry.addKey(kHkeyLocalMachine, kPathKey);
                                    p.fakeRegistry.addKey(kHkeyLocalMachine, kFolderKey);
                                },
                                {}},
                    FailureCase{"Try2FolderWithoutMsinfo32",
                                [](FakePlatform& p) {
                                    setFolder(p, {runtime::kRegSz, kFolder + "\0"s});
                                    // The folder holds a file, but not the one try 2 looks for, so
                                    // the file test is what ends the run.
                                    p.files = {kFolder + "\\other.exe"};
                                },
                                {}},
                    FailureCase{"Try1ProgramCannotStart",
                                [](FakePlatform& p) {
                                    // An error ends StartSysInfo: try 2 is not tried after it.
                                    setPath(p, {runtime::kRegSz, kProgram + "\0"s});
                                    setFolder(p, {runtime::kRegSz, kFolder + "\0"s});
                                    // Only try 2's program exists. Were try 2 reached after the
                                    // refused start, it would succeed and the case would fail.
                                    p.files = {kFolderProgram};
                                },
                                {kProgram}},
                    FailureCase{"Try2ProgramCannotStart",
                                [](FakePlatform& p) {
                                    setFolder(p, {runtime::kRegSz, kFolder + "\0"s});
                                    p.files = {kFolderProgram};
                                    // The file is there and passes the file test; the start alone
                                    // is refused.
                                    p.onStart = [](const std::string&) {
                                        throw runtime::ProgramStartError("refused");
                                    };
                                },
                                {kFolderProgram}},
                    FailureCase{"Try1ValueOfSizeZero",
                                [](FakePlatform& p) {
                                    // An empty value is not a missing one: a missing value leads
                                    // on to try 2, but this ends in the message although try 2 is
                                    // ready to succeed.
                                    setPath(p, {runtime::kRegSz, ""});
                                    setFolder(p, {runtime::kRegSz, kFolder + "\0"s});
                                    p.files = {kFolderProgram};
                                },
                                {}},
                    FailureCase{"Try2ValueOfSizeZero",
                                [](FakePlatform& p) {
                                    // Its trimming has no character to look at.
                                    setFolder(p, {runtime::kRegSz, ""});
                                },
                                {}},
                    FailureCase{"Try1ValueOver1024BytesAndNoTry2",
                                [](FakePlatform& p) {
                                    // 1500 characters and the zero make 1501 bytes. No start may
                                    // be attempted with a shortened path, and with no folder set
                                    // the run ends in the message.
                                    setPath(p, {runtime::kRegSz, std::string(1500, 'p') + "\0"s});
                                },
                                {}},
                    FailureCase{"Try1ValueOfAnotherTypeGivesNoPath",
                                [](FakePlatform& p) {
                                    // Neither text nor number: the path keeps its empty text.
                                    setPath(p, {runtime::kRegBinary, "\x01\x02"s});
                                },
                                {""}},
                    FailureCase{"FileTestRaises",
                                [](FakePlatform& p) {
                                    setFolder(p, {runtime::kRegSz, kFolder + "\0"s});
                                    p.files = {kFolderProgram};
                                    // The file exists, but asking about it throws. The exception
                                    // must end in the message, not leave StartSysInfo.
                                    p.onFileTest = [](const std::string&) {
                                        throw std::runtime_error("device not ready");
                                    };
                                },
                                {}},
                    FailureCase{"StartRaisesSomethingElse",
                                [](FakePlatform& p) {
                                    setPath(p, {runtime::kRegSz, kProgram + "\0"s});
                                    p.files = {kProgram};
                                    // An int is not a std::exception, so a handler for that type
                                    // alone would let it through.
                                    p.onStart = [](const std::string&) { throw 53; };
                                },
                                {kProgram}}),
    [](const testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

TEST(StartSysInfoFails, AFailedTryCanBeFollowedByASuccessfulOne) {
    // Nothing is left behind by a failure: the next click starts afresh.
    FakePlatform platform;
    // The folder is set but no file exists yet, so the first call fails at the file test.
    setFolder(platform, {runtime::kRegSz, kFolder + "\0"s});
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);
    expectTheMessageOnce(messages);

    platform.files = {kFolderProgram};
    sysinfo::StartSysInfo(platform, messages);
    // The recorder keeps the first call's message, so a count still at 1 means that the second
    // call showed none.
    EXPECT_EQ(messages.shown.size(), 1U);
    ASSERT_EQ(platform.started.size(), 1U);
    EXPECT_EQ(platform.started[0].path, kFolderProgram);
    // The fake's counts span both calls, so this covers the failed one too.
    expectNoKeyLeftOpen(platform);
}

} // namespace
