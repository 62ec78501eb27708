#pragma once

// A platform for the launcher's tests: a FakeRegistry, a set of files that exist, and a
// record of every file test and program start. Starting a file that is not in the set
// fails as the real start does, with ProgramStartError; a test can also make the file test
// or a start throw something else.

#include "support/fake_registry.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tests {

struct StartedProgram {
    std::string path;
    runtime::WindowStyle style;
};

class FakePlatform : public runtime::Platform {
public:
    runtime::Registry& registry() override { return fakeRegistry; }

    void startProgram(const std::string& path, runtime::WindowStyle style) override {
        startAttempts.push_back(path);
        if (onStart)
            onStart(path);
        if (files.count(path) == 0)
            throw runtime::ProgramStartError("no such program: " + path);
        started.push_back({path, style});
    }

    std::string fileTest(const std::string& path) override {
        fileTests.push_back(path);
        if (onFileTest)
            onFileTest(path);
        if (files.count(path) == 0)
            return {};
        const auto backslash = path.rfind('\\');
        return backslash == std::string::npos ? path : path.substr(backslash + 1);
    }

    FakeRegistry fakeRegistry;
    std::set<std::string> files;
    std::vector<std::string> startAttempts;
    std::vector<StartedProgram> started;
    std::vector<std::string> fileTests;
    std::function<void(const std::string&)> onStart;    // may throw
    std::function<void(const std::string&)> onFileTest; // may throw
};

} // namespace tests
