// A stand-in for the system-information program in the Windows tests. Started with no
// arguments, it writes, next to itself, a marker file with the path it runs from and the
// command line it was given, so the test can see which program ran and how.

#include <array>
#include <fstream>
#include <string>
#include <windows.h>

int main() {
    std::array<char, 32768> self{};
    const DWORD length =
        ::GetModuleFileNameA(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length == 0 || length >= self.size())
        return 1;
    const std::string program(self.data(), length);
    const std::string marker = program.substr(0, program.rfind('\\')) + "\\marker.txt";
    // Written under another name and renamed, so the test never reads half a marker.
    const std::string partial = marker + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out << program << '\n' << ::GetCommandLineA() << '\n';
        if (!out)
            return 1;
    }
    return ::MoveFileExA(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
