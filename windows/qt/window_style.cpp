#include "window_style.h"

#include "windows/caption_fit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

namespace windows {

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

bool fitsLabel(const QLabel& label, const QFont& font, const QString& text) {
    const QRect room = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) |
                      (label.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void fitLabel(QLabel& label, const QString& widest) {
    QFont font = label.font();
    const int start = hundredthsOf(font.pointSizeF());
    const int fitted = fittedHundredths(start, [&](int hundredths) {
        font.setPointSizeF(hundredths / 100.0);
        return fitsLabel(label, font, label.text()) &&
               (widest.isEmpty() || fitsLabel(label, font, widest));
    });
    if (fitted != start) {
        font.setPointSizeF(fitted / 100.0);
        label.setFont(font);
    }
}

} // namespace windows
