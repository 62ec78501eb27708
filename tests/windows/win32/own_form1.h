#pragma once

// A Form1 made by the test's own process, as the program makes it: for what only the process
// that holds the windows can measure (their fonts and icons) or send them (a DPI change).

#include "windows/win32/form1.h"
#include "windows/win32/loaded_windows.h"
#include "windows/win32/program.h"

#include <gtest/gtest.h>
#include <memory>

namespace tests::win32 {

class OwnForm1 : public testing::Test {
protected:
    void SetUp() override {
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        windows::win32::registerWindowClasses(instance);
        m_loaded = std::make_unique<windows::win32::LoadedWindows>(
            instance, windows::win32::createOwnerWindow(instance));
        m_form = &m_loaded->load(std::make_unique<windows::win32::Form1>(*m_loaded));
    }

    HWND form() const { return m_form->hwnd(); }

    std::unique_ptr<windows::win32::LoadedWindows> m_loaded;
    windows::win32::LoadedWindow* m_form = nullptr;
};

} // namespace tests::win32
