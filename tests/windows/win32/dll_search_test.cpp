// No DLL beside tindaro.exe runs inside it: a folder holds the program and a planted
// oleacc.dll that leaves a marker when loaded, Wine's loader is told to prefer a native
// oleacc.dll over its own (Windows searches the program's folder first for a DLL outside its
// KnownDLLs list anyway), and a screen-reader client asks the running program for its
// accessible objects, which is when the program loads oleacc.

#include "control_windows.h"
#include "tindaro_process.h"
#include "wide_text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>

namespace {

using namespace tests::win32;
namespace fs = std::filesystem;

// A folder of its own, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        m_path = fs::temp_directory_path() /
                 (L"tindaro planted " + std::to_wstring(::GetCurrentProcessId()));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

bool underWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Wine's loader told to prefer a native oleacc.dll for tindaro.exe, for as long as this
// lives. Windows needs no such setting: it searches the program's folder first anyway.
class PreferNativeOleacc {
public:
    PreferNativeOleacc() {
        if (!underWine())
            return;
        HKEY key = nullptr;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr) != ERROR_SUCCESS)
            return;
        constexpr wchar_t kOrder[] = L"native,builtin";
        m_set = ::RegSetValueExW(key, L"oleacc", 0, REG_SZ, reinterpret_cast<const BYTE*>(kOrder),
                                 sizeof kOrder) == ERROR_SUCCESS;
        ::RegCloseKey(key);
    }
    ~PreferNativeOleacc() {
        if (m_set)
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"oleacc");
    }
    PreferNativeOleacc(const PreferNativeOleacc&) = delete;
    PreferNativeOleacc& operator=(const PreferNativeOleacc&) = delete;
    bool ready() const { return m_set || !underWine(); }

private:
    static constexpr const wchar_t* kKey =
        L"Software\\Wine\\AppDefaults\\tindaro.exe\\DllOverrides";
    bool m_set = false;
};

TEST(DllSearch, AnOleaccBesideTheProgramIsNeverLoaded) {
    const ScratchFolder folder;
    const fs::path program = folder.path() / L"tindaro.exe";
    fs::copy_file(fs::path(windowsPath(TINDARO_EXE)), program);
    fs::copy_file(fs::path(windowsPath(TINDARO_PLANTED_DLL)), folder.path() / L"oleacc.dll");
    const PreferNativeOleacc preferNative;
    ASSERT_TRUE(preferNative.ready());

    const TindaroProcess running(toUtf8(program.wstring()));
    ASSERT_TRUE(running.started())
        << "tindaro.exe showed no Form1 from " << toUtf8(program.wstring());
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    IAccessible* accessible = nullptr;
    ::AccessibleObjectFromWindow(form1Control(running.form1(), "rojo1"),
                                 static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&accessible));
    if (accessible != nullptr)
        accessible->Release();
    ::CoUninitialize();
    running.settle();
    EXPECT_FALSE(fs::exists(folder.path() / L"planted_dll_loaded.txt"))
        << "tindaro.exe loaded the oleacc.dll beside it";
}

} // namespace
