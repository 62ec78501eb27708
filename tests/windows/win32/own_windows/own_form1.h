#pragma once

// The program's windows made by the test's own process, as the program makes them: for what
// only the process that holds the windows can measure (their fonts and icons) or send them (a
// DPI change, a change of the system's settings).

#include "windows/win32/form1.h"
#include "windows/win32/loaded_windows.h"
#include "windows/win32/program.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace tests::win32 {

class OwnWindows : public testing::Test {
protected:
    void SetUp() override {
        m_windows = std::make_unique<windows::win32::ProgramWindows>(::GetModuleHandleW(nullptr));
    }
    void TearDown() override { m_windows.reset(); }

    // Makes and loads a window of type Window, which takes the loaded windows and then args.
    template <typename Window, typename... Args>
    HWND load(Args&&... args) {
        windows::win32::LoadedWindows& loaded = m_windows->loaded();
        return loaded.load(std::make_unique<Window>(loaded, std::forward<Args>(args)...)).hwnd();
    }

private:
    std::unique_ptr<windows::win32::ProgramWindows> m_windows;
};

// Form1 made as the window opens, with the system's high-contrast answer.
class OwnForm1 : public OwnWindows {
protected:
    void SetUp() override {
        OwnWindows::SetUp();
        m_form = load<windows::win32::Form1>();
    }

    HWND form() const { return m_form; }

private:
    HWND m_form = nullptr;
};

} // namespace tests::win32
