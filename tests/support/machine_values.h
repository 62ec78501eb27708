#pragma once

// The HKEY_LOCAL_MACHINE values frmAbout's "&Información..." reads (windows/sys_info): the
// system-information program's path (try 1) and its folder (try 2). The tests write them
// only in a Wine prefix made for the run and thrown away after it, which the Wine script
// says by setting TINDARO_THROWAWAY_WINEPREFIX; on a real machine they are the system's.
// Whatever a test wrote is removed when it asks, or when the object goes.

#include <string>

namespace tests {

class MachineValues {
public:
    MachineValues() = default;
    ~MachineValues();
    MachineValues(const MachineValues&) = delete;
    MachineValues& operator=(const MachineValues&) = delete;

    static bool allowed();
    // Whether either value is already there.
    static bool anyPresent();

    // Each returns whether the value was written.
    bool setProgramPath(const std::string& path);
    bool setProgramFolder(const std::string& folder);
    void removeProgramPath();
    void removeProgramFolder();

private:
    bool m_pathWritten = false;
    bool m_folderWritten = false;
};

} // namespace tests
