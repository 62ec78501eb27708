// No DLL beside tindaro.exe runs inside it, at start or later: a folder holds the program
// and a planted DLL under a system DLL's name that leaves a marker when loaded, and Wine's
// loader is told to prefer a native DLL of that name over its own (Windows searches the
// program's folder first for a DLL outside its KnownDLLs list anyway). uxtheme.dll and
// version.dll are what the common controls load as they start; oleacc.dll is loaded when a
// screen-reader client first asks the running program for its accessible objects.

#include "control_windows.h"
#include "tindaro_process.h"
#include "wide_text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <ostream>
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

// Wine's loader told to prefer a native DLL of this name for tindaro.exe, for as long as
// this lives. Windows needs no such setting: it searches the program's folder first anyway.
class PreferNative {
public:
    explicit PreferNative(std::wstring name) : m_name(std::move(name)) {
        if (!underWine())
            return;
        HKEY key = nullptr;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr) != ERROR_SUCCESS)
            return;
        constexpr wchar_t kOrder[] = L"native,builtin";
        m_set =
            ::RegSetValueExW(key, m_name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kOrder),
                             sizeof kOrder) == ERROR_SUCCESS;
        ::RegCloseKey(key);
    }
    ~PreferNative() {
        if (m_set)
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, m_name.c_str());
    }
    PreferNative(const PreferNative&) = delete;
    PreferNative& operator=(const PreferNative&) = delete;
    bool ready() const { return m_set || !underWine(); }

private:
    static constexpr const wchar_t* kKey =
        L"Software\\Wine\\AppDefaults\\tindaro.exe\\DllOverrides";
    std::wstring m_name;
    bool m_set = false;
};

struct Planted {
    const char* name;
    const wchar_t* dll; // the system DLL's name, without ".dll"
    bool askAsAClient;  // loaded only when a screen reader asks
    // Wine's own user32 imports version.dll, so Wine's loader takes the planted one while it
    // resolves the program's imports, before any code of the program runs; Windows' user32
    // is a KnownDLL whose dependencies are KnownDLLs too. Under Wine the program must still
    // start and show its controls, which it did not while it imported the common controls.
    bool wineTakesItItself;
};

void PrintTo(const Planted& row, std::ostream* out) {
    *out << row.name;
}

class DllSearch : public testing::TestWithParam<Planted> {};

TEST_P(DllSearch, ADllBesideTheProgramIsNeverLoaded) {
    const Planted& planted = GetParam();
    const ScratchFolder folder;
    const fs::path program = folder.path() / L"tindaro.exe";
    fs::copy_file(fs::path(windowsPath(TINDARO_EXE)), program);
    fs::copy_file(fs::path(windowsPath(TINDARO_PLANTED_DLL)),
                  folder.path() / (std::wstring(planted.dll) + L".dll"));
    const PreferNative preferNative(planted.dll);
    ASSERT_TRUE(preferNative.ready());

    const TindaroProcess running(toUtf8(program.wstring()));
    ASSERT_TRUE(running.started())
        << "tindaro.exe showed no Form1 from " << toUtf8(program.wstring());
    // Its controls are there and shown.
    const HWND rojo1 = form1Control(running.form1(), "rojo1");
    ASSERT_NE(rojo1, nullptr);
    EXPECT_TRUE(::IsWindowVisible(rojo1));
    if (planted.askAsAClient) {
        ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
        IAccessible* accessible = nullptr;
        ::AccessibleObjectFromWindow(rojo1, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                     reinterpret_cast<void**>(&accessible));
        if (accessible != nullptr)
            accessible->Release();
        ::CoUninitialize();
    }
    running.settle();
    if (planted.wineTakesItItself && underWine())
        return;
    EXPECT_FALSE(fs::exists(folder.path() / L"planted_dll_loaded.txt"))
        << "tindaro.exe loaded the " << planted.name << " beside it";
}

INSTANTIATE_TEST_SUITE_P(Planted, DllSearch,
                         testing::Values(Planted{"oleacc", L"oleacc", true, false},
                                         Planted{"uxtheme", L"uxtheme", false, false},
                                         Planted{"version", L"version", false, true}),
                         [](const testing::TestParamInfo<Planted>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
