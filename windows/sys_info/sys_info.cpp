#include "sys_info.h"

#include "runtime/text_routines.h"

#include <cstring>
#include <optional>

namespace sysinfo {

namespace {

// Closes the key handle when GetKeyValue leaves, however it leaves: after success, after a
// failed open (the handle is then 0, and is closed all the same) and when the trimming
// raises an error on its way to StartSysInfo.
class KeyCloser {
public:
    KeyCloser(runtime::Registry& registry, const runtime::RegistryKey& key)
        : m_registry(registry), m_key(key) {}
    ~KeyCloser() { m_registry.close(m_key); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

private:
    runtime::Registry& m_registry;
    const runtime::RegistryKey& m_key;
};

// The 32-bit number of a type-4 value, low byte first. Written signed, as the program's
// other 32-bit numbers are.
std::int32_t dwordOf(const std::string& buffer) {
    std::uint32_t bits = 0;
    for (int byte = 3; byte >= 0; --byte)
        bits = (bits << 8U) | static_cast<unsigned char>(buffer[static_cast<std::size_t>(byte)]);
    std::int32_t number = 0;
    std::memcpy(&number, &bits, sizeof(number));
    return number;
}

} // namespace

bool GetKeyValue(runtime::Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    runtime::RegistryKey hKey = 0;
    const KeyCloser closer(registry, hKey);

    if (registry.open(KeyRoot, KeyName, 0, kOpenAccess, hKey) != runtime::kErrorSuccess) {
        KeyVal.clear();
        return false;
    }

    std::string tmpVal = runtime::repeatedChar(kBufferSize, '\0');
    auto KeyValSize = static_cast<std::uint32_t>(kBufferSize);
    std::uint32_t KeyValType = 0;
    if (registry.query(hKey, SubKeyRef, KeyValType, tmpVal.data(), KeyValSize) !=
        runtime::kErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    // Taken before the trimming, which drops the high zero byte of a small number.
    const std::int32_t number = dwordOf(tmpVal);

    // The registry may or may not count a text's terminating code 0 in its size; dropping
    // it only when it is there keeps every character of a text stored without one. A size
    // of 0 leaves no character to look at, and charAt raises.
    const auto size = static_cast<std::int32_t>(KeyValSize);
    if (runtime::charCode(runtime::charAt(tmpVal, size)) == 0)
        tmpVal = runtime::leftPart(tmpVal, size - 1);
    else
        tmpVal = runtime::leftPart(tmpVal, size);

    if (KeyValType == runtime::kRegSz)
        KeyVal = tmpVal;
    else if (KeyValType == runtime::kRegDword)
        KeyVal = std::to_string(number);
    return true;
}

void StartSysInfo(runtime::Platform& platform, runtime::MessageService& messages) {
    // Whatever goes wrong on the way, a registry call, the trimming, the file test or the
    // start itself, ends in the one message below.
    try {
        std::string SysInfoPath;
        if (GetKeyValue(platform.registry(), runtime::kHkeyLocalMachine, std::string(kPathKey),
                        std::string(kPathValue), SysInfoPath)) {
            platform.startProgram(SysInfoPath, runtime::WindowStyle::NormalFocus);
            return;
        }
        if (GetKeyValue(platform.registry(), runtime::kHkeyLocalMachine, std::string(kFolderKey),
                        std::string(kFolderValue), SysInfoPath)) {
            SysInfoPath += kProgramInFolder;
            if (!platform.fileTest(SysInfoPath).empty()) {
                platform.startProgram(SysInfoPath, runtime::WindowStyle::NormalFocus);
                return;
            }
        }
    } catch (...) {
    }
    messages.show(std::string(kUnavailableMessage), std::nullopt);
}

} // namespace sysinfo
