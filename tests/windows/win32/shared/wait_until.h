#pragma once

// Waiting for another process to reach a state: the condition is polled until it holds or
// a generous deadline passes. The deadline only bounds a hang; what a test asserts is
// whether the state came, never how soon.

#include <chrono>
#include <windows.h>

namespace tests::win32 {

inline constexpr std::chrono::milliseconds kPatience{10000};
// The first program on a fresh display waits for Wine to set up its desktop.
inline constexpr std::chrono::milliseconds kStartPatience{60000};

template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return condition();
        ::Sleep(2);
    }
    return true;
}

} // namespace tests::win32
