#pragma once

// The tables hold UTF-8 string_views; Qt wants QStrings.

#include <QString>
#include <string_view>

namespace windows::qt {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace windows::qt
