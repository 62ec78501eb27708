#pragma once

// The HKEY_LOCAL_MACHINE values frmAbout's "&Información..." reads. The tests write them
// only in a Wine prefix made for the run and thrown away after it, which the Wine script
// says by setting TINDARO_THROWAWAY_WINEPREFIX; on a real machine they are the system's.
// Whatever a test wrote is removed when it ends.

#include <string>
#include <string_view>

namespace tests::win32 {

class MachineValues {
public:
    MachineValues() = default;
    ~MachineValues();
    MachineValues(const MachineValues&) = delete;
    MachineValues& operator=(const MachineValues&) = delete;

    static bool allowed();
    // Whether either value StartSysInfo reads is already there.
    static bool anyPresent();

    // The full path of the system-information program (try 1). Returns whether it was
    // written.
    bool setProgramPath(const std::string& path);

private:
    bool m_pathWritten = false;
};

} // namespace tests::win32
