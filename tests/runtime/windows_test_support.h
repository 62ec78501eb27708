#pragma once

// What the Windows tests share: a temporary folder whose name a command-line parser would
// take apart, the marker program copied into it, waiting for the marker it writes, and
// the registry roots as the Windows calls take them.

#include "runtime/platform.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <windows.h>

namespace tests {

// A root as an HKEY, sign-extended as the Windows headers' own definitions are; written
// out here because those macros are C casts that the warnings refuse.
inline HKEY rootKey(std::uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(static_cast<std::int32_t>(root)));
}

inline std::string thisProgramsFolder() {
    std::array<char, 32768> self{};
    const DWORD length =
        ::GetModuleFileNameA(nullptr, self.data(), static_cast<DWORD>(self.size()));
    const std::string program(self.data(), length);
    return program.substr(0, program.rfind('\\'));
}

// The marker program, built beside the test programs.
inline std::string markerWriter() {
    return thisProgramsFolder() + "\\tindaro_marker_writer.exe";
}

inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for a file another process writes, with a generous bound on how long; the result
// is whether it appeared, never how long it took.
inline std::optional<std::string> waitForFile(const std::string& path) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (auto text = readFile(path))
            return text;
        ::Sleep(10);
    }
    return std::nullopt;
}

// The two lines the marker program writes: the path it ran from, and its command line.
struct Marker {
    std::string program;
    std::string commandLine;
};

inline std::optional<Marker> parseMarker(const std::string& text) {
    const auto first = text.find('\n');
    if (first == std::string::npos)
        return std::nullopt;
    const auto second = text.find('\n', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    return Marker{text.substr(0, first), text.substr(first + 1, second - first - 1)};
}

// A name for the running test that no other test, nor another run, has: tests run side by
// side in processes of their own.
inline std::string uniqueTestName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::to_string(::GetCurrentProcessId()) + " " + test->test_suite_name() +
                       "." + test->name();
    for (char& c : name)
        if (c == '/')
            c = '-';
    return name;
}

inline bool samePath(const std::string& left, const std::string& right) {
    std::error_code error;
    return std::filesystem::equivalent(left, right, error);
}

// A fresh folder under the user's temporary folder, holding a folder whose name has a
// space, ';', '&' and '$', the characters a command line or a shell would act on.
class TempFolderTest : public testing::Test {
protected:
    static constexpr const char* kOddName = "sys info; & $x";

    void SetUp() override {
        std::array<char, MAX_PATH + 1> temp{};
        const DWORD length = ::GetTempPathA(static_cast<DWORD>(temp.size()), temp.data());
        ASSERT_GT(length, 0U);
        m_root = std::string(temp.data(), length) + "tindaro " + uniqueTestName();
        std::filesystem::remove_all(m_root);
        m_odd = m_root + "\\" + kOddName;
        ASSERT_TRUE(std::filesystem::create_directories(m_odd));
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // The folder that holds the odd one.
    const std::string& root() const { return m_root; }
    // The folder whose name has the odd characters.
    const std::string& odd() const { return m_odd; }

    // A copy of the marker program at path.
    static void placeMarkerWriter(const std::string& path) {
        ASSERT_TRUE(::CopyFileA(markerWriter().c_str(), path.c_str(), FALSE))
            << "cannot copy " << markerWriter() << " to " << path;
    }

private:
    std::string m_root;
    std::string m_odd;
};

} // namespace tests
