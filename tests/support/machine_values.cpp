/*
 * Writes, finds and deletes two text values under HKEY_LOCAL_MACHINE for tests that need them
 * there. Each setter keeps its success in a flag, and the matching remove, which the destructor
 * also runs, deletes only when that flag is set. The setters consult neither allowed() nor
 * anyPresent(), so a caller asks first: a value already present would be overwritten and later
 * deleted, not restored.
 */
#include "machine_values.h"

#include "runtime/platform.h"
#include "windows/sys_info/sys_info.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <windows.h>

namespace tests {

namespace {

// HKEY_LOCAL_MACHINE sign-extended as the headers' own definition does; the macro is a C
// cast, which the warnings refuse.
HKEY machine() {
    // Going through a signed 32-bit number fills the upper half on 64-bit: 0x80000002 becomes
    // 0xFFFFFFFF80000002.
    return reinterpret_cast<HKEY>(
        static_cast<std::intptr_t>(static_cast<std::int32_t>(runtime::kHkeyLocalMachine)));
}

bool valueExists(std::string_view key, std::string_view value) {
    // With all output pointers null, the call only reports whether a value of any type exists.
    return ::RegGetValueA(machine(), std::string(key).c_str(), std::string(value).c_str(),
                          RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool setValue(std::string_view key, std::string_view value, const std::string& text) {
    // The size counts the terminating zero, so four characters are stored as five bytes.
    return ::RegSetKeyValueA(machine(), std::string(key).c_str(), std::string(value).c_str(),
                             REG_SZ, text.c_str(),
                             static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

void removeValue(std::string_view key, std::string_view value, bool& written) {
    if (written)
        ::RegDeleteKeyValueA(machine(), std::string(key).c_str(), std::string(value).c_str());
    // Cleared so that the destructor does nothing after an explicit remove.
    written = false;
}

} // namespace

MachineValues::~MachineValues() {
    removeProgramPath();
    removeProgramFolder();
}

bool MachineValues::allowed() {
    return std::getenv("TINDARO_THROWAWAY_WINEPREFIX") != nullptr;
}

bool MachineValues::anyPresent() {
    return valueExists(sysinfo::kPathKey, sysinfo::kPathValue) ||
           valueExists(sysinfo::kFolderKey, sysinfo::kFolderValue);
}

bool MachineValues::setProgramPath(const std::string& path) {
    m_pathWritten = setValue(sysinfo::kPathKey, sysinfo::kPathValue, path);
    return m_pathWritten;
}

bool MachineValues::setProgramFolder(const std::string& folder) {
    m_folderWritten = setValue(sysinfo::kFolderKey, sysinfo::kFolderValue, folder);
    return m_folderWritten;
}

void MachineValues::removeProgramPath() {
    removeValue(sysinfo::kPathKey, sysinfo::kPathValue, m_pathWritten);
}

void MachineValues::removeProgramFolder() {
    removeValue(sysinfo::kFolderKey, sysinfo::kFolderValue, m_folderWritten);
}

} // namespace tests
