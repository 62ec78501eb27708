/*
 * Reads, writes and removes values under HKEY_LOCAL_MACHINE. setProgramPath records whether its
 * write succeeded and the destructor deletes the value only then, so an object that wrote nothing
 * removes nothing. setProgramPath does not itself ask allowed() or anyPresent(), so a test calls
 * them before it writes.
 */
#include "machine_values.h"

#include "runtime/platform.h"
#include "windows/sys_info/sys_info.h"

#include <cstdlib>
#include <windows.h>

namespace tests::win32 {

namespace {

// HKEY_LOCAL_MACHINE sign-extended as the headers' own definition does; the macro is a C
// cast, which the warnings refuse.
HKEY machine() {
    return reinterpret_cast<HKEY>(
        static_cast<std::intptr_t>(static_cast<std::int32_t>(runtime::kHkeyLocalMachine)));
}

// With no buffer and no size passed, RegGetValueA copies nothing and just reports whether a value
// of whatever type can be read.
bool valueExists(std::string_view key, std::string_view value) {
    return ::RegGetValueA(machine(), std::string(key).c_str(), std::string(value).c_str(),
                          RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

} // namespace

MachineValues::~MachineValues() {
    if (m_pathWritten)
        ::RegDeleteKeyValueA(machine(), std::string(sysinfo::kPathKey).c_str(),
                             std::string(sysinfo::kPathValue).c_str());
}

bool MachineValues::allowed() {
    return std::getenv("TINDARO_THROWAWAY_WINEPREFIX") != nullptr;
}

bool MachineValues::anyPresent() {
    return valueExists(sysinfo::kPathKey, sysinfo::kPathValue) ||
           valueExists(sysinfo::kFolderKey, sysinfo::kFolderValue);
}

bool MachineValues::setProgramPath(const std::string& path) {
    // The size includes the terminating null that REG_SZ data carries: a path of 10 characters is
    // written as 11 bytes.
    m_pathWritten =
        ::RegSetKeyValueA(machine(), std::string(sysinfo::kPathKey).c_str(),
                          std::string(sysinfo::kPathValue).c_str(), REG_SZ, path.c_str(),
                          static_cast<DWORD>(path.size() + 1)) == ERROR_SUCCESS;
    return m_pathWritten;
}

} // namespace tests::win32
