// The platform away from Windows, for real: the substitute registry against what is on
// PATH, and programs started through posix_spawn from folders whose names a shell would
// take apart.

#include "runtime/platform.h"
#include "support/recording_messages.h"
#include "windows/sys_info/sys_info.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using runtime::kHkeyLocalMachine;

const std::string kPathKey(sysinfo::kPathKey);
const std::string kFolderKey(sysinfo::kFolderKey);

// An absent or unopenable file gives nullopt, while an empty one gives an empty string;
// waitForFile has to tell both from a finished file.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for a file that another process writes, giving up after a generous bound; the
// result is whether it appeared, never how long it took.
bool waitForFile(const fs::path& path) {
    // 2000 rounds with a 10 ms sleep each allow about 20 seconds before giving up.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        // The shell creates the marker before printf fills it, so mere existence proves nothing.
        // The closing newline is the last byte the script writes and shows that the text is whole.
        if (const auto text = readFile(path); text && !text->empty() && text->back() == '\n')
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Whether a process of ours is still there, running or as a zombie nobody collected.
bool processRemains(const std::string& pid) {
    // A zombie keeps its entry under /proc until its parent waits for it, so the entry goes away
    // only once the process has both ended and been collected.
    return fs::exists("/proc/" + pid);
}

// Polls because the moment of collection is not under the test's control. False after about 20
// seconds means that the process was still running or was never waited for.
bool waitForProcessToGo(const std::string& pid) {
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (!processRemains(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void writeExecutable(const fs::path& path, const std::string& text,
                     fs::perms perms = fs::perms::owner_all) {
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the mode changes. Linux also refuses to execute a file that is still open for writing.
    std::ofstream(path) << text;
    // The given permissions replace the old ones, so passing only read and write yields a file
    // that exists but cannot be executed.
    fs::permissions(path, perms);
}

// Gives each test a fresh folder of its own and puts PATH back afterwards. The environment belongs
// to the whole process, so a changed PATH would otherwise leak into the tests that follow.
class PosixPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place with the name it chose, so it needs a writable
        // string, and the folder's name is read back from that same string.
        std::string pattern = (fs::temp_directory_path() / "tindaro-platform-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        if (const char* path = std::getenv("PATH"))
            m_savedPath = path;
    }

    void TearDown() override {
        if (m_savedPath)
            ::setenv("PATH", m_savedPath->c_str(), 1);
        else
            ::unsetenv("PATH");
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    const fs::path& folder() const { return m_folder; }

    fs::path makeFolder(const std::string& name) {
        const fs::path made = m_folder / name;
        fs::create_directories(made);
        return made;
    }

    static void setPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }

private:
    fs::path m_folder;
    // Empty when PATH was not set at all, which TearDown restores by unsetting it; that differs
    // from a PATH set to nothing.
    std::optional<std::string> m_savedPath;
};

// --- The substitute registry -----------------------------------------------------------

using SubstituteRegistryTest = PosixPlatformTest;

TEST_F(SubstituteRegistryTest, Try1PathIsTheListedProgramFoundOnPath) {
    for (const char* program : {"hardinfo2", "hardinfo", "kinfocenter", "cpu-x", "lshw-gtk"}) {
        SCOPED_TRACE(program);
        // Each program gets its own folder and is the only one on PATH in its round, so those made
        // in earlier rounds cannot be found instead.
        const fs::path bin = makeFolder(std::string("bin-") + program);
        writeExecutable(bin / program, "#!/bin/sh\n");
        // The leading folder does not exist: the search has to pass over it and go on to the next
        // entry.
        setPath("/nonexistent-folder:" + bin.string());

        std::string KeyVal = "stale";
        EXPECT_TRUE(sysinfo::GetKeyValue(runtime::systemPlatform().registry(), kHkeyLocalMachine,
                                         kPathKey, "PATH", KeyVal));
        EXPECT_EQ(KeyVal, (bin / program).string());
    }
}

// A search going folder by folder would stop at first/kinfocenter. The expected answer is
// second/hardinfo2, because the order of the program list counts before the order of PATH.
TEST_F(SubstituteRegistryTest, EarlierProgramOfTheListWinsOverEarlierFolderOfPath) {
    const fs::path first = makeFolder("first");
    const fs::path second = makeFolder("second");
    writeExecutable(first / "kinfocenter", "#!/bin/sh\n");
    writeExecutable(second / "hardinfo2", "#!/bin/sh\n");
    setPath(first.string() + ":" + second.string());

    std::string KeyVal;
    EXPECT_TRUE(sysinfo::GetKeyValue(runtime::systemPlatform().registry(), kHkeyLocalMachine,
                                     kPathKey, "PATH", KeyVal));
    EXPECT_EQ(KeyVal, (second / "hardinfo2").string());
}

TEST_F(SubstituteRegistryTest, NoProgramFoundMeansNoTry1Value) {
    const fs::path bin = makeFolder("bin");
    writeExecutable(bin / "hardinfo", "#!/bin/sh\n",
                    fs::perms::owner_read | fs::perms::owner_write);
    // A folder normally has its execute bits set, so a check of permissions alone would take this
    // one for the program.
    fs::create_directories(bin / "kinfocenter");
    writeExecutable(bin / "gnome-system-monitor", "#!/bin/sh\n");
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty_path", ""},
        {"only_unlisted_not_executable_or_folder", bin.string()},
        {"relative_entry_is_not_searched", "."},
    };
    // A relative entry would be the current folder: make it hold a listed program.
    const fs::path savedCwd = fs::current_path();
    writeExecutable(folder() / "hardinfo2", "#!/bin/sh\n");
    // The current folder is shared by the whole process, so it is put back below, before TearDown
    // removes this one. The empty PATH is tried from here too, since an empty entry traditionally
    // means the current folder.
    fs::current_path(folder());
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        setPath(path);
        // A leftover value shows that a failed lookup clears the result rather than leaving it
        // alone.
        std::string KeyVal = "stale";
        EXPECT_FALSE(sysinfo::GetKeyValue(runtime::systemPlatform().registry(), kHkeyLocalMachine,
                                          kPathKey, "PATH", KeyVal));
        EXPECT_EQ(KeyVal, "");
    }
    fs::current_path(savedCwd);
}

TEST_F(SubstituteRegistryTest, AnswersOnlyTheTry1Lookup) {
    const fs::path bin = makeFolder("bin");
    // A listed program is on PATH throughout, so a failed lookup below can only come from the one
    // part that differs: the key, the value name or the root.
    writeExecutable(bin / "hardinfo", "#!/bin/sh\n");
    setPath(bin.string());
    runtime::Registry& registry = runtime::systemPlatform().registry();
    const struct {
        const char* name;
        std::uint32_t root;
        std::string key;
        std::string value;
    } cases[] = {
        {"try2_is_absent", kHkeyLocalMachine, kFolderKey, "MSINFO"},
        {"other_value_name", kHkeyLocalMachine, kPathKey, "Path2"},
        {"other_root", runtime::kHkeyCurrentUser, kPathKey, "PATH"},
    };
    for (const auto& [name, root, key, value] : cases) {
        SCOPED_TRACE(name);
        std::string KeyVal = "stale";
        EXPECT_FALSE(sysinfo::GetKeyValue(registry, root, key, value, KeyVal));
        EXPECT_EQ(KeyVal, "");
    }
    // Names are compared as the Windows registry compares them, without regard to case.
    std::string KeyVal;
    EXPECT_TRUE(sysinfo::GetKeyValue(registry, kHkeyLocalMachine,
                                     "software\\microsoft\\shared tools\\msinfo", "path", KeyVal));
    EXPECT_EQ(KeyVal, (bin / "hardinfo").string());
}

TEST_F(SubstituteRegistryTest, KeepsTheRegistryCallsContract) {
    const fs::path bin = makeFolder("bin");
    writeExecutable(bin / "hardinfo", "#!/bin/sh\n");
    setPath(bin.string());
    runtime::Registry& registry = runtime::systemPlatform().registry();
    const std::string expected = (bin / "hardinfo").string();

    // Starts as a nonzero number, so the 0 expected after the failed open must have been written
    // by the call.
    runtime::RegistryKey key = 77;
    EXPECT_EQ(registry.open(kHkeyLocalMachine, kFolderKey, 0, 0x2003F, key),
              runtime::kErrorFileNotFound);
    EXPECT_EQ(key, 0U);

    ASSERT_EQ(registry.open(kHkeyLocalMachine, kPathKey, 0, 0x2003F, key), runtime::kErrorSuccess);
    EXPECT_NE(key, 0U);

    // Too small a buffer: the size needed comes back, terminating 0 included.
    std::string small(4, '\0');
    std::uint32_t type = 0;
    // The size goes in as the room in the buffer and comes out as the bytes needed: a path of 30
    // characters would give 31.
    std::uint32_t size = 4;
    EXPECT_EQ(registry.query(key, "PATH", type, small.data(), size), runtime::kErrorMoreData);
    EXPECT_EQ(size, expected.size() + 1);

    std::string buffer(1024, '\0');
    // The failed query overwrote size, so it has to be set to the buffer's room again.
    size = 1024;
    ASSERT_EQ(registry.query(key, "PATH", type, buffer.data(), size), runtime::kErrorSuccess);
    EXPECT_EQ(type, runtime::kRegSz);
    // The returned size counts the terminating 0, so the compared text must end with one as well.
    EXPECT_EQ(buffer.substr(0, size), expected + '\0');

    EXPECT_EQ(registry.close(key), runtime::kErrorSuccess);
    EXPECT_EQ(registry.close(key), runtime::kErrorInvalidHandle) << "already closed";
    EXPECT_EQ(registry.close(0), runtime::kErrorInvalidHandle);
    EXPECT_EQ(registry.query(key, "PATH", type, buffer.data(), size), runtime::kErrorInvalidHandle);
}

// --- Starting programs -----------------------------------------------------------------

// A folder name that a shell would take apart: the space splits off "info;...", the ';'
// ends the command, and "$TINDARO_INJECTED" names a file that only a shell would create.
const std::string kHostileFolder = "sys info;touch \"$TINDARO_INJECTED\";x";

// Adds a trap to the folder: the file m_injected must never appear, and it would if a shell ran
// the hostile name or if the path were cut at its space.
class ProgramStartTest : public PosixPlatformTest {
protected:
    void SetUp() override {
        // The base goes first, because folder() is empty until it has run.
        PosixPlatformTest::SetUp();
        m_injected = folder() / "injected";
        ::setenv("TINDARO_INJECTED", m_injected.c_str(), 1);
        // Had the path been split at its space, this is the program that would run.
        writeExecutable(folder() / "sys", "#!/bin/sh\ntouch \"$TINDARO_INJECTED\"\n");
    }

    void TearDown() override {
        ::unsetenv("TINDARO_INJECTED");
        PosixPlatformTest::TearDown();
    }

    // A script that writes its own name, argument count and process id to marker.
    fs::path makeMarkerScript(const std::string& folderName, const std::string& scriptName) {
        const fs::path home = makeFolder(folderName);
        // The marker lies outside the hostile folder, so its path can stand between plain single
        // quotes in the script.
        m_marker = folder() / "marker";
        // The kernel hands the interpreter the path that was started, so $0 shows it unchanged. A
        // run leaves a line such as "/tmp/x/sys info.sh|0|4321".
        writeExecutable(home / scriptName,
                        "#!/bin/sh\nprintf '%s|%s|%s\\n' \"$0\" \"$#\" \"$$\" > '" +
                            m_marker.string() + "'\n");
        return home / scriptName;
    }

    // Checks what the script wrote and that it ran as one program of that very path,
    // without arguments, and was collected once it ended.
    void expectRanAsItself(const fs::path& script) {
        // Needs makeMarkerScript to have run first, since that sets m_marker.
        const bool ran = waitForFile(m_marker);
        // Stands before the assertion on ran, which leaves the function when it fails, so an
        // injection is reported even if the script never ran.
        EXPECT_FALSE(fs::exists(m_injected)) << "a shell took the path apart";
        ASSERT_TRUE(ran) << "the program did not run";
        const std::string marker = *readFile(m_marker);
        const auto firstBar = marker.find('|');
        // With no first bar, npos + 1 wraps to 0 and this search finds nothing either, so the one
        // assertion below covers both bars.
        const auto secondBar = marker.find('|', firstBar + 1);
        ASSERT_NE(secondBar, std::string::npos) << marker;
        EXPECT_EQ(marker.substr(0, firstBar), script.string());
        EXPECT_EQ(marker.substr(firstBar + 1, secondBar - firstBar - 1), "0");
        // The 2 taken off stands for the bar and the final newline. In "a|0|4321\n" the size is 9
        // and the second bar is at 3, which leaves 4 characters: 4321.
        const std::string pid = marker.substr(secondBar + 1, marker.size() - secondBar - 2);
        EXPECT_TRUE(waitForProcessToGo(pid)) << "process " << pid << " was never collected";
        // Looked at again once the script is gone, to catch a file created after the first check.
        EXPECT_FALSE(fs::exists(m_injected)) << "something else ran";
    }

    const fs::path& injected() const { return m_injected; }

private:
    fs::path m_injected;
    fs::path m_marker;
};

TEST_F(ProgramStartTest, StartsAPathThatAShellWouldTakeApartAsOneProgram) {
    const fs::path script = makeMarkerScript(kHostileFolder, "sys info.sh");

    runtime::systemPlatform().startProgram(script.string(), runtime::WindowStyle::NormalFocus);

    expectRanAsItself(script);
}

TEST_F(ProgramStartTest, StartSysInfoStartsTheProgramFoundOnPath) {
    const fs::path script = makeMarkerScript(kHostileFolder, "kinfocenter");
    // The hostile name holds no colon, so PATH still reads as a single entry.
    setPath(script.parent_path().string());
    tests::RecordingMessages messages;

    sysinfo::StartSysInfo(runtime::systemPlatform(), messages);

    EXPECT_TRUE(messages.shown.empty());
    expectRanAsItself(script);
}

TEST_F(ProgramStartTest, StartSysInfoWithNothingOnPathShowsTheMessage) {
    // With PATH empty the first lookup finds no program, and the second key is absent from this
    // registry, so only the message is left.
    setPath("");
    tests::RecordingMessages messages;

    sysinfo::StartSysInfo(runtime::systemPlatform(), messages);

    // Asserted rather than expected, because the lines below index the first message.
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].prompt, sysinfo::kUnavailableMessage);
    EXPECT_EQ(messages.shown[0].title, std::nullopt);
}

TEST_F(ProgramStartTest, WhatCannotBeStartedThrows) {
    const fs::path home = makeFolder(kHostileFolder);
    // Both scripts would create the injected file if anything ran them, which the check after the
    // loop would reveal.
    writeExecutable(home / "not executable", "#!/bin/sh\ntouch \"$TINDARO_INJECTED\"\n",
                    fs::perms::owner_read | fs::perms::owner_write);
    // Executable but no interpreter line: only a shell would run it as a script.
    writeExecutable(home / "no interpreter", "touch \"$TINDARO_INJECTED\"\n");
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty_path", ""},
        {"missing_file", (home / "missing").string()},
        {"not_executable", (home / "not executable").string()},
        {"folder", home.string()},
        {"no_interpreter_line", (home / "no interpreter").string()},
        {"bare_name_is_not_searched_on_path", "sh"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(
            runtime::systemPlatform().startProgram(path, runtime::WindowStyle::NormalFocus),
            runtime::ProgramStartError);
    }
    // One check serves the whole table: no case may have run a script on its way to the exception.
    EXPECT_FALSE(fs::exists(injected()));
}

// --- The file test ---------------------------------------------------------------------

TEST_F(PosixPlatformTest, FileTestGivesTheNameOfAnExistingFileOnly) {
    const fs::path home = makeFolder(kHostileFolder);
    std::ofstream(home / "MSINFO32.EXE") << "x";
    // An existing file gives its bare name without the folder; a folder counts as no file and
    // gives the same empty text as a missing one.
    const struct {
        const char* name;
        std::string path;
        std::string expected;
    } cases[] = {
        {"existing_file", (home / "MSINFO32.EXE").string(), "MSINFO32.EXE"},
        {"missing_file", (home / "missing.exe").string(), ""},
        {"folder", home.string(), ""},
        {"empty_path", "", ""},
    };
    for (const auto& [name, path, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runtime::systemPlatform().fileTest(path), expected);
    }
}

} // namespace
