// Each of the two guards against a DLL beside the program, on its own: a DLL that is only in
// the program's folder is found by a plain load, and by neither guarded way. Each test runs
// in a process of its own, so that restrictDllSearch() in one covers nothing in another.

#include "windows/win32/system_libraries.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// A DLL copied beside this test program under a name no system DLL has, removed again.
class DllBesideTheProgram : public testing::Test {
protected:
    void SetUp() override {
        wchar_t self[MAX_PATH]{};
        ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0U);
        m_name = L"tindaro_beside_" + std::to_wstring(::GetCurrentProcessId()) + L".dll";
        const fs::path folder = fs::path(self).parent_path();
        m_path = folder / m_name;
        fs::copy_file(folder / TINDARO_PLANTED_DLL_NAME, m_path,
                      fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        if (m_loaded != nullptr)
            ::FreeLibrary(m_loaded);
        std::error_code ignored;
        fs::remove(m_path, ignored);
        fs::remove(m_path.parent_path() / "planted_dll_loaded.txt", ignored);
    }

    const wchar_t* name() const { return m_name.c_str(); }
    // Keeps what a load returned, to be freed at the end.
    HMODULE keep(HMODULE module) {
        if (module != nullptr && m_loaded == nullptr)
            m_loaded = module;
        return module;
    }

private:
    std::wstring m_name;
    fs::path m_path;
    HMODULE m_loaded = nullptr;
};

// What the two tests below stand on: unguarded, the program's folder is searched first.
TEST_F(DllBesideTheProgram, APlainLoadFindsIt) {
    EXPECT_NE(keep(::LoadLibraryW(name())), nullptr);
}

TEST_F(DllBesideTheProgram, NoLoadFindsItOnceTheSearchIsRestricted) {
    windows::win32::restrictDllSearch();
    EXPECT_EQ(keep(::LoadLibraryW(name())), nullptr);
}

TEST_F(DllBesideTheProgram, TheSystemLoadDoesNotFindItUnrestrictedEither) {
    EXPECT_EQ(keep(windows::win32::loadSystemLibrary(name())), nullptr);
    // And finds a DLL that is in System32.
    EXPECT_NE(keep(windows::win32::loadSystemLibrary(L"version.dll")), nullptr);
}

} // namespace
