#pragma once

// What both windows share in how they look: the kind of window and the font of the captions.

#include <QFont>
#include <QStringList>

namespace windows {

// A tool window, because that is the one kind of window that desktops keep out of the
// taskbar; the hints then leave it a title and a close box, no minimise or maximise.
inline constexpr Qt::WindowFlags kFixedToolWindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A condensed face at 7.5 points, so that the captions and the eight-digit readings fit the
// narrow rectangles their twips give them.
inline QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    font.setPointSizeF(7.5);
    return font;
}

} // namespace windows
