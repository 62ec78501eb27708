// The platform away from Windows. There is no registry here, so a read-only substitute
// answers the two lookups of the system-information launcher: the "PATH" value of try 1
// names the desktop's graphical system-information program when one is installed, and
// the key of try 2 does not exist. Programs start through posix_spawn, never a shell.

#include "platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace runtime {

namespace {

constexpr std::string_view kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kMsinfoPathValue = "PATH";

// Graphical system-information programs, most complete first. The README lists them too.
constexpr std::array<std::string_view, 5> kSysInfoPrograms = {"hardinfo2", "hardinfo",
                                                              "kinfocenter", "cpu-x", "lshw-gtk"};

// The Windows registry ignores case in key and value names; the substitute does as well.
bool sameName(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

bool isExecutableFile(const std::string& path) {
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The first program of the list found in a folder of PATH. Only absolute folders count:
// an empty or relative entry would make the current folder decide what gets started.
std::optional<std::string> findSysInfoProgram() {
    const char* pathVariable = std::getenv("PATH");
    if (pathVariable == nullptr)
        return std::nullopt;
    const std::string_view folders = pathVariable;
    for (const std::string_view program : kSysInfoPrograms) {
        std::size_t start = 0;
        while (start <= folders.size()) {
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            const std::string_view folder = folders.substr(start, end - start);
            start = end + 1;
            if (folder.empty() || folder.front() != '/')
                continue;
            std::string candidate(folder);
            if (candidate.back() != '/')
                candidate += '/';
            candidate += program;
            if (isExecutableFile(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

class SubstituteRegistry : public Registry {
public:
    long open(std::uint32_t root, const std::string& keyName, std::uint32_t /*options*/,
              std::uint32_t /*access*/, RegistryKey& result) override {
        // Nothing is ever written, so the access asked for does not matter.
        result = 0;
        if (root != kHkeyLocalMachine || !sameName(keyName, kMsinfoKey))
            return kErrorFileNotFound;
        const std::lock_guard lock(m_mutex);
        result = m_nextHandle++;
        m_open.insert(result);
        return kErrorSuccess;
    }

    long query(RegistryKey key, const std::string& valueName, std::uint32_t& type, char* data,
               std::uint32_t& size) override {
        {
            const std::lock_guard lock(m_mutex);
            if (m_open.count(key) == 0)
                return kErrorInvalidHandle;
        }
        if (!sameName(valueName, kMsinfoPathValue))
            return kErrorFileNotFound;
        // Looked up at each query, so a program installed while Tindaro runs is found.
        const std::optional<std::string> program = findSysInfoProgram();
        if (!program)
            return kErrorFileNotFound;
        // Stored as the registry stores a text value: with its terminating code 0.
        const auto needed = static_cast<std::uint32_t>(program->size() + 1);
        type = kRegSz;
        if (data == nullptr) {
            size = needed;
            return kErrorSuccess;
        }
        if (needed > size) {
            size = needed;
            return kErrorMoreData;
        }
        std::memcpy(data, program->c_str(), needed);
        size = needed;
        return kErrorSuccess;
    }

    long close(RegistryKey key) override {
        const std::lock_guard lock(m_mutex);
        return m_open.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
    }

private:
    std::mutex m_mutex;
    std::set<RegistryKey> m_open;
    RegistryKey m_nextHandle = 0x100;
};

class PosixPlatform : public Platform {
public:
    Registry& registry() override { return m_registry; }

    // There is no window style to hand on here: the started program shows itself.
    void startProgram(const std::string& path, WindowStyle /*style*/) override {
        if (path.empty())
            throw ProgramStartError("no program to start");
        // argv is the path alone, and posix_spawn runs it directly: no shell ever sees it,
        // so spaces, quotes, ';' or '$' in it stay part of the one file name.
        std::string program = path;
        std::array<char*, 2> argv = {program.data(), nullptr};
        pid_t child = 0;
        const int error =
            ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
        if (error != 0)
            throw ProgramStartError("cannot start " + path + ": " +
                                    std::generic_category().message(error));
        reapLater(child);
    }

    std::string fileTest(const std::string& path) override {
        struct stat info = {};
        if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
            return {};
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

private:
    // The program outlives the click that started it; a waiter of its own collects its
    // exit status so that no zombie stays behind. A SIGCHLD handler is not used because
    // the window toolkit may keep one of its own.
    static void reapLater(pid_t child) {
        try {
            std::thread([child] {
                while (::waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
                }
            }).detach();
        } catch (const std::system_error&) {
            // The program did start; without a waiter it stays a zombie until we exit,
            // which is no reason to tell the user it failed.
        }
    }

    SubstituteRegistry m_registry;
};

} // namespace

Platform& systemPlatform() {
    static PosixPlatform platform;
    return platform;
}

} // namespace runtime
