#pragma once

// The About dialog's system-information launcher, without any window. StartSysInfo reads
// the program's location from the registry through GetKeyValue (try 1: its full path; try 2:
// the folder of MSINFO32.EXE), starts it through the Platform, and reports every failure in
// the one message. frmAbout's StartSysInfo (windows/frm_about_controller.h) hands in the real
// platform and its message box; tests hand in fakes.

#include "runtime/message_service.h"
#include "runtime/platform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sysinfo {

inline constexpr std::string_view kUnavailableMessage =
    "System Information Is Unavailable At This Time";

// Where StartSysInfo looks, both under HKEY_LOCAL_MACHINE.
inline constexpr std::string_view kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kPathValue = "PATH";
inline constexpr std::string_view kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kFolderValue = "MSINFO";
inline constexpr std::string_view kProgramInFolder = "\\MSINFO32.EXE";

// The key is opened with options 0 for reading only (KEY_READ). HKEY_LOCAL_MACHINE grants a
// standard user nothing more, so asking for write rights as well would fail the lookup for
// everyone who is not an administrator.
inline constexpr std::uint32_t kOpenAccess = 0x20019;
// The buffer the value is read into, in characters (and bytes).
inline constexpr std::int32_t kBufferSize = 1024;

// Reads the value SubKeyRef of the key KeyName under the root KeyRoot into KeyVal: a text
// value as its text, a 32-bit number as its decimal text; a value of another type leaves
// KeyVal as it was. Returns false, with KeyVal empty, when the key or value cannot be read.
// The key is closed on every path; an error raised while trimming the value (a value of
// size 0) goes on to the caller.
bool GetKeyValue(runtime::Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Starts the system-information program, or shows kUnavailableMessage (no title of its own,
// so the box carries the application's name) when it cannot.
void StartSysInfo(runtime::Platform& platform, runtime::MessageService& messages);

} // namespace sysinfo
