#pragma once

// The font both windows draw their captions in. A condensed face at 7.5 points, so that the
// captions and the eight-digit readings fit the narrow rectangles their twips give them.

#include <QFont>
#include <QStringList>

namespace windows {

inline QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    font.setPointSizeF(7.5);
    return font;
}

} // namespace windows
