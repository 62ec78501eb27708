#pragma once

// What the program needs from the operating system, behind one small interface: the
// registry (open, query, close, with the return codes, byte sizes and value types of the
// Windows calls), starting a program, and the file test. systemPlatform() is the real one,
// defined by the one platform source CMake picks; tests hand in fakes instead.

#include "error.h"

#include <cstdint>
#include <string>

namespace runtime {

using RegistryKey = std::uintptr_t; // an open key's handle; 0 is none

// Root keys as the 32-bit values the registry calls take.
inline constexpr std::uint32_t kHkeyCurrentUser = 0x80000001U;
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002U;

// Return codes of the registry calls, as the Windows calls give them.
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2; // no such key or value
inline constexpr long kErrorAccessDenied = 5; // the key does not grant what was asked
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234; // the value does not fit the buffer

// Value types.
inline constexpr std::uint32_t kRegSz = 1;     // a text value
inline constexpr std::uint32_t kRegBinary = 3; // bytes
inline constexpr std::uint32_t kRegDword = 4;  // a 32-bit number, low byte first

class Registry {
public:
    virtual ~Registry() = default;
    virtual long open(std::uint32_t root, const std::string& keyName, std::uint32_t options,
                      std::uint32_t access, RegistryKey& result) = 0;
    // Reads at most size bytes into data; on return size is the value's size in bytes and
    // type its type. A value larger than the buffer fails with kErrorMoreData, and what the
    // buffer then holds is not to be relied on (Windows leaves it undefined).
    virtual long query(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                       char* data, std::uint32_t& size) = 0;
    virtual long close(RegistryKey key) = 0;
};

class ProgramStartError : public Error {
public:
    using Error::Error;
};

enum class WindowStyle { NormalFocus = 1 };

class Platform {
public:
    virtual ~Platform() = default;
    virtual Registry& registry() = 0;
    // Starts path as one program, never through a shell and never parsed as a command
    // line. Throws ProgramStartError when it cannot be started. On Windows path must be a
    // program file's full path, perhaps in one pair of quotes; a relative path or a script
    // is not started.
    virtual void startProgram(const std::string& path, WindowStyle style) = 0;
    // The file's name when path names an existing file, empty text when nothing matches.
    virtual std::string fileTest(const std::string& path) = 0;
};

Platform& systemPlatform();

} // namespace runtime
