// tindaro.exe carries the version resource that Explorer's Details tab and installers read,
// with the version of the CMake project and the copyright of LICENSE.

#include "tindaro_process.h"
#include "wide_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using namespace tests::win32;

// The block is read from the file on disk, so the program never runs here. VerQueryValueW hands
// back pointers into m_data rather than copies, so the vector must stay filled and unresized while
// a test uses them.
class VersionInfoTest : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = windowsPath(TINDARO_EXE);
        DWORD ignored = 0;
        // A size of 0 is how the call reports failure; the ASSERT then ends SetUp, and the test
        // body is not run.
        const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0U) << "tindaro.exe has no version resource";
        m_data.resize(size);
        ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, m_data.data()));
    }

    std::string text(const wchar_t* name) {
        // The string table is looked up under this one language and code page key, so strings
        // stored under another key come back as "(none)".
        const std::wstring query = std::wstring(L"\\StringFileInfo\\0c0a04b0\\") + name;
        wchar_t* value = nullptr;
        UINT length = 0;
        if (!::VerQueryValueW(m_data.data(), query.c_str(), reinterpret_cast<void**>(&value),
                              &length) ||
            value == nullptr)
            return "(none)";
        // For a string value the length counts characters with the closing null: "tindaro" gives 8
        // and the view takes 7. The check for 0 keeps the unsigned subtraction from wrapping.
        return toUtf8(std::wstring_view(value, length > 0 ? length - 1 : 0));
    }

    std::vector<char> m_data;
};

TEST_F(VersionInfoTest, NamesTheProgramItsVersionAndItsMakers) {
    EXPECT_EQ(text(L"ProductName"), "Tindaro");
    EXPECT_EQ(text(L"FileDescription"), "Lector del código de colores de resistencias");
    EXPECT_EQ(text(L"FileVersion"), TINDARO_VERSION);
    EXPECT_EQ(text(L"ProductVersion"), TINDARO_VERSION);
    EXPECT_EQ(text(L"CompanyName"), "The Tindaro developers");
    EXPECT_EQ(text(L"LegalCopyright"), "Copyright (c) 2026 The Tindaro developers");
    EXPECT_EQ(text(L"OriginalFilename"), "tindaro.exe");
    EXPECT_EQ(text(L"InternalName"), "tindaro");
}

TEST_F(VersionInfoTest, TheFixedVersionIsTheProjectsToo) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(m_data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_NE(fixed, nullptr);
    // Each DWORD packs two 16-bit parts, the high word first: 0x00010002 and 0x00030000 make
    // "1.2.3". The fourth part is left out here and must be 0 below.
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, TINDARO_VERSION);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0);
    EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
    EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

} // namespace
