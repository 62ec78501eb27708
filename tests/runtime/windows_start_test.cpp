// The Windows process start and file test for real (under Wine in CI): the marker program
// is copied into a folder whose name a command line would take apart, and started by the
// platform directly and through StartSysInfo, with a fake registry and, in a throwaway Wine
// prefix only, with the two values written into HKEY_LOCAL_MACHINE itself.

#include "support/fake_registry.h"
#include "support/machine_values.h"
#include "support/recording_messages.h"
#include "windows/sys_info/sys_info.h"
#include "windows_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;
using runtime::kHkeyLocalMachine;
using tests::FakeRegistry;
using tests::RecordingMessages;

// The real start and file test, with a registry the test fills.
class RealStartFakeRegistry : public runtime::Platform {
public:
    runtime::Registry& registry() override { return fakeRegistry; }
    void startProgram(const std::string& path, runtime::WindowStyle style) override {
        runtime::systemPlatform().startProgram(path, style);
    }
    std::string fileTest(const std::string& path) override {
        return runtime::systemPlatform().fileTest(path);
    }

    FakeRegistry fakeRegistry;
};

class WindowsStartTest : public tests::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Were the path split at its first space, this is the program that would run: it
        // leaves its marker in root(), where no test expects one.
        placeMarkerWriter(root() + "\\sys.exe");
    }

    // Waits for the marker the program at path writes, and checks it ran as itself, was
    // told only its own name, and that nothing ran in its stead.
    void expectRanAsItself(const std::string& path) {
        const std::string folder = path.substr(0, path.rfind('\\'));
        const std::optional<std::string> text = tests::waitForFile(folder + "\\marker.txt");
        EXPECT_FALSE(std::filesystem::exists(root() + "\\marker.txt")) << "something else ran";
        ASSERT_TRUE(text) << "the program did not run";
        const std::optional<tests::Marker> marker = tests::parseMarker(*text);
        ASSERT_TRUE(marker) << *text;
        EXPECT_TRUE(tests::samePath(marker->program, path)) << marker->program;
        EXPECT_EQ(marker->commandLine, "\"" + path + "\"");
    }

    void expectNothingRan() {
        // Nothing was started, so there is nothing to wait for: no marker anywhere.
        EXPECT_FALSE(std::filesystem::exists(odd() + "\\marker.txt"));
        EXPECT_FALSE(std::filesystem::exists(root() + "\\marker.txt"));
    }

    static void expectTheMessageOnce(const RecordingMessages& messages) {
        ASSERT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(messages.shown[0].prompt, sysinfo::kUnavailableMessage);
        EXPECT_EQ(messages.shown[0].title, std::nullopt);
    }
};

// --- The platform itself ---------------------------------------------------------------

TEST_F(WindowsStartTest, StartsAPathWithSpaceSemicolonAmpersandAndDollarAsOneProgram) {
    const std::string program = odd() + "\\sys info.exe";
    placeMarkerWriter(program);

    runtime::systemPlatform().startProgram(program, runtime::WindowStyle::NormalFocus);

    expectRanAsItself(program);
}

TEST_F(WindowsStartTest, WhatCannotBeStartedThrows) {
    placeMarkerWriter(root() + "\\helper.exe");
    // A bare name is looked for neither in the PATH nor anywhere else.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::SetEnvironmentVariableA("PATH", (root() + ";" + savedPath).c_str());
    std::ofstream(odd() + "\\not a program.exe") << "MZ but nothing more";
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty_path", ""},
        {"missing_file", odd() + "\\missing.exe"},
        {"folder", odd()},
        {"not_a_program", odd() + "\\not a program.exe"},
        {"bare_name_is_not_searched", "helper.exe"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(
            runtime::systemPlatform().startProgram(path, runtime::WindowStyle::NormalFocus),
            runtime::ProgramStartError);
    }
    ::SetEnvironmentVariableA("PATH", savedPath.c_str());
    expectNothingRan();
}

TEST_F(WindowsStartTest, FileTestGivesTheNameOfAMatchingFileOnly) {
    std::ofstream(odd() + "\\MSINFO32.EXE") << "x";
    std::filesystem::create_directories(odd() + "\\folder.exe");
    const struct {
        const char* name;
        std::string path;
        std::string expected;
    } cases[] = {
        {"existing_file", odd() + "\\MSINFO32.EXE", "MSINFO32.EXE"},
        {"case_does_not_matter", odd() + "\\msinfo32.exe", "MSINFO32.EXE"},
        {"wildcard", odd() + "\\*.EXE", "MSINFO32.EXE"},
        {"missing_file", odd() + "\\missing.exe", ""},
        {"folder", odd() + "\\folder.exe", ""},
        {"empty_path", "", ""},
    };
    for (const auto& [name, path, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runtime::systemPlatform().fileTest(path), expected);
    }
}

// --- StartSysInfo with the real start --------------------------------------------------

TEST_F(WindowsStartTest, StartSysInfoStartsTheTry1Path) {
    const std::string program = odd() + "\\sys info.exe";
    placeMarkerWriter(program);
    RealStartFakeRegistry platform;
    platform.fakeRegistry.addValue(kHkeyLocalMachine, std::string(sysinfo::kPathKey), "PATH",
                                   {runtime::kRegSz, program + "\0"s});
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);

    EXPECT_TRUE(messages.shown.empty());
    expectRanAsItself(program);
}

TEST_F(WindowsStartTest, StartSysInfoStartsMsinfo32InTheTry2Folder) {
    placeMarkerWriter(odd() + "\\MSINFO32.EXE");
    RealStartFakeRegistry platform;
    platform.fakeRegistry.addValue(kHkeyLocalMachine, std::string(sysinfo::kFolderKey), "MSINFO",
                                   {runtime::kRegSz, odd() + "\0"s});
    RecordingMessages messages;

    sysinfo::StartSysInfo(platform, messages);

    EXPECT_TRUE(messages.shown.empty());
    expectRanAsItself(odd() + "\\MSINFO32.EXE");
}

// What the registry may hold for try 1, and whether the launcher starts it: only a program
// file by its full path, in one pair of quotes or none. Each refused value is one that would
// start something if taken as it stands: a program beside Tindaro's working folder, or a
// script through cmd.exe, either of which leaves its marker.
TEST_F(WindowsStartTest, StartSysInfoStartsOnlyAProgramByItsFullPath) {
    const std::string program = odd() + "\\sys info.exe";
    placeMarkerWriter(program);
    const std::string working = root() + "\\working";
    std::filesystem::create_directories(working + "\\t");
    placeMarkerWriter(working + "\\target.exe");
    placeMarkerWriter(working + "\\t\\target.exe");
    for (const char* script : {"\\run.bat", "\\run.cmd"})
        std::ofstream(odd() + script) << "echo ran> \"" << odd() << "\\marker.txt\"\r\n";
    std::ofstream(odd() + "\\text.exe") << "echo this is no program\r\n";
    char saved[MAX_PATH]{};
    ::GetCurrentDirectoryA(MAX_PATH, saved);
    ASSERT_TRUE(::SetCurrentDirectoryA((working + "\\t").c_str()));

    const struct {
        const char* name;
        std::string value;
        bool starts;
    } cases[] = {
        {"full_path", program, true},
        {"full_path_in_quotes", "\"" + program + "\"", true},
        {"relative_name", "target.exe", false},
        {"relative_folder", "..\\t\\target.exe", false},
        {"root_of_the_current_drive", program.substr(2), false},
        {"batch_file", odd() + "\\run.bat", false},
        {"command_file", odd() + "\\run.cmd", false},
        {"batch_file_in_quotes", "\"" + odd() + "\\run.bat\"", false},
        {"text_named_exe", odd() + "\\text.exe", false},
        {"one_quote_only", "\"" + program, false},
        {"two_pairs_of_quotes", "\"\"" + program + "\"\"", false},
    };
    for (const auto& [name, value, starts] : cases) {
        SCOPED_TRACE(name);
        RealStartFakeRegistry platform;
        platform.fakeRegistry.addValue(kHkeyLocalMachine, std::string(sysinfo::kPathKey), "PATH",
                                       {runtime::kRegSz, value + "\0"s});
        RecordingMessages messages;

        sysinfo::StartSysInfo(platform, messages);

        if (starts) {
            EXPECT_TRUE(messages.shown.empty());
            expectRanAsItself(program);
            std::filesystem::remove(odd() + "\\marker.txt");
        } else {
            expectTheMessageOnce(messages);
        }
    }
    ::SetCurrentDirectoryA(saved);
    // A refused value started nothing: the box came instead, and no marker is anywhere.
    expectNothingRan();
    EXPECT_FALSE(std::filesystem::exists(working + "\\marker.txt"));
    EXPECT_FALSE(std::filesystem::exists(working + "\\t\\marker.txt"));
}

TEST_F(WindowsStartTest, StartSysInfoShowsTheMessageWhenNothingCanBeStarted) {
    placeMarkerWriter(odd() + "\\other.exe");
    const struct {
        const char* name;
        void (*arrange)(FakeRegistry&, const std::string& folder);
    } cases[] = {
        {"try1_program_missing",
         [](FakeRegistry& registry, const std::string& folder) {
             registry.addValue(kHkeyLocalMachine, std::string(sysinfo::kPathKey), "PATH",
                               {runtime::kRegSz, folder + "\\missing.exe\0"s});
         }},
        {"try2_folder_without_msinfo32",
         [](FakeRegistry& registry, const std::string& folder) {
             registry.addValue(kHkeyLocalMachine, std::string(sysinfo::kFolderKey), "MSINFO",
                               {runtime::kRegSz, folder + "\0"s});
         }},
        {"no_value_at_all", [](FakeRegistry&, const std::string&) {}},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        RealStartFakeRegistry platform;
        arrange(platform.fakeRegistry, odd());
        RecordingMessages messages;

        sysinfo::StartSysInfo(platform, messages);

        expectTheMessageOnce(messages);
        EXPECT_EQ(platform.fakeRegistry.stillOpen(), 0U);
    }
    expectNothingRan();
}

// --- StartSysInfo end to end, on the real HKEY_LOCAL_MACHINE ---------------------------

using tests::MachineValues;

// One test for all three steps, because they share the two machine values: tests that run
// side by side must not see each other's.
TEST_F(WindowsStartTest, StartSysInfoEndToEndOnTheMachineRegistry) {
    if (!MachineValues::allowed())
        GTEST_SKIP() << "writes HKEY_LOCAL_MACHINE: only in a throwaway Wine prefix";
    ASSERT_FALSE(MachineValues::anyPresent())
        << "the prefix already has values of its own; not touching them";
    MachineValues values;
    runtime::Platform& platform = runtime::systemPlatform();

    {
        SCOPED_TRACE("try 1");
        const std::string program = odd() + "\\sys info.exe";
        placeMarkerWriter(program);
        ASSERT_TRUE(values.setProgramPath(program));
        RecordingMessages messages;
        sysinfo::StartSysInfo(platform, messages);
        EXPECT_TRUE(messages.shown.empty());
        expectRanAsItself(program);
        values.removeProgramPath();
    }
    {
        SCOPED_TRACE("try 2");
        placeMarkerWriter(odd() + "\\MSINFO32.EXE");
        std::filesystem::remove(odd() + "\\marker.txt");
        ASSERT_TRUE(values.setProgramFolder(odd()));
        RecordingMessages messages;
        sysinfo::StartSysInfo(platform, messages);
        EXPECT_TRUE(messages.shown.empty());
        expectRanAsItself(odd() + "\\MSINFO32.EXE");
        values.removeProgramFolder();
    }
    {
        SCOPED_TRACE("neither");
        std::filesystem::remove(odd() + "\\marker.txt");
        RecordingMessages messages;
        sysinfo::StartSysInfo(platform, messages);
        expectTheMessageOnce(messages);
        expectNothingRan();
    }
}

} // namespace
