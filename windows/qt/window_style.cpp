#include "window_style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace windows::qt {

namespace {

constexpr double kWindowPointSize = 7.5;

void registerCarriedFace() {
    // Once; the face is read from the program's own resources, not looked for.
    static const bool registered =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/window_face.ttf")) >= 0;
    static_cast<void>(registered);
}

} // namespace

QFont windowFont() {
    registerCarriedFace();
    // The face's family is DejaVu Sans, condensed; asked for by family alone, a machine's
    // own DejaVu Sans of normal width would do.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setPointSizeF(kWindowPointSize);
    return font;
}

int labelTextFlags(const QLabel& label) {
    return static_cast<int>(label.alignment()) |
           (label.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
}

bool fitsLabel(const QLabel& label, const QFont& font, const QString& text) {
    const QRect room = label.contentsRect();
    const QRect needed = QFontMetrics(font).boundingRect(room, labelTextFlags(label), text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

Measured measureLabel(const QLabel& label, const QFont& font, const QString& widest) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(font);
    const int height = metrics.boundingRect(room, labelTextFlags(label), label.text()).height();
    const bool fits = fitsLabel(label, font, label.text()) &&
                      (widest.isEmpty() || fitsLabel(label, font, widest));
    return {fits, std::max(1, (height + metrics.lineSpacing() / 2) / metrics.lineSpacing())};
}

} // namespace windows::qt
