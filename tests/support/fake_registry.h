#pragma once

// A registry in memory for the launcher's tests. It keeps every value's bytes as the real
// one would hand them back (a terminating 0 only where a test put one), answers a value
// larger than the caller's buffer with kErrorMoreData, and records each call, so a test
// can see that every key opened was closed exactly once, and that a failed open was
// followed by the close of handle 0.

#include "runtime/platform.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tests {

struct FakeValue {
    std::uint32_t type = runtime::kRegSz;
    std::string bytes;
};

class FakeRegistry : public runtime::Registry {
public:
    void addKey(std::uint32_t root, const std::string& key) { m_keys.insert({root, key}); }

    void addValue(std::uint32_t root, const std::string& key, const std::string& name,
                  FakeValue value) {
        addKey(root, key);
        m_values[{root, key, name}] = std::move(value);
    }

    long open(std::uint32_t root, const std::string& keyName, std::uint32_t options,
              std::uint32_t access, runtime::RegistryKey& result) override {
        openOptions.push_back(options);
        openAccess.push_back(access);
        result = 0;
        if ((access & ~grantedAccess) != 0)
            return runtime::kErrorAccessDenied;
        if (m_keys.count({root, keyName}) == 0)
            return runtime::kErrorFileNotFound;
        result = m_nextHandle++;
        opened.push_back(result);
        m_openKeys[result] = {root, keyName};
        return runtime::kErrorSuccess;
    }

    long query(runtime::RegistryKey key, const std::string& valueName, std::uint32_t& type,
               char* data, std::uint32_t& size) override {
        const auto openKey = m_openKeys.find(key);
        if (openKey == m_openKeys.end())
            return runtime::kErrorInvalidHandle;
        const auto& [root, keyName] = openKey->second;
        const auto value = m_values.find({root, keyName, valueName});
        if (value == m_values.end())
            return runtime::kErrorFileNotFound;
        const auto needed = static_cast<std::uint32_t>(value->second.bytes.size());
        if (needed > size) {
            // Windows leaves the buffer undefined here; scribble on it so that a caller
            // that reads it anyway shows up.
            std::memset(data, 'X', size);
            size = needed;
            return runtime::kErrorMoreData;
        }
        std::memcpy(data, value->second.bytes.data(), needed);
        type = value->second.type;
        size = needed;
        return runtime::kErrorSuccess;
    }

    long close(runtime::RegistryKey key) override {
        closed.push_back(key);
        return m_openKeys.erase(key) == 1 ? runtime::kErrorSuccess : runtime::kErrorInvalidHandle;
    }

    std::size_t stillOpen() const { return m_openKeys.size(); }

    std::vector<runtime::RegistryKey> opened; // handles handed out, in order
    std::vector<runtime::RegistryKey> closed; // handles closed, in order, 0 included
    // What the keys' security lets the caller have; Windows gives a standard user only
    // KEY_READ under HKEY_LOCAL_MACHINE.
    std::uint32_t grantedAccess = ~0U;
    std::vector<std::uint32_t> openOptions;
    std::vector<std::uint32_t> openAccess;

private:
    std::set<std::tuple<std::uint32_t, std::string>> m_keys;
    std::map<std::tuple<std::uint32_t, std::string, std::string>, FakeValue> m_values;
    std::map<runtime::RegistryKey, std::tuple<std::uint32_t, std::string>> m_openKeys;
    runtime::RegistryKey m_nextHandle = 0x40;
};

} // namespace tests
