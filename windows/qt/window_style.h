#pragma once

// What both windows share in how they look: the kind of window, the face of the captions,
// and the Qt measure by which the shared fit step (windows/caption_fit.h) sizes a caption.

#include "windows/caption_fit.h"

#include <QFont>
#include <QString>

class QLabel;

namespace windows::qt {

// A tool window, because that is the one kind of window that desktops keep out of the
// taskbar; the hints then leave it a title and a close box, no minimise or maximise.
inline constexpr Qt::WindowFlags kFixedToolWindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// DejaVu Sans Condensed at 7.5 points. The program carries this face compiled in, because
// the captions and the eight-digit readings fit their narrow twips rectangles only in a
// condensed face, and a machine need not have one: a default Debian has only DejaVu Sans,
// in which "82000000" loses its leading 8.
QFont windowFont();

// The Qt measure of the shared fit step (windows/caption_fit.h) for a label: whether its
// caption, and widest if there is one, fit inside it in font, wrapped as the label wraps
// them, and in how many lines the caption goes.
Measured measureLabel(const QLabel& label, const QFont& font, const QString& widest);

// How the label lays its text out, as QFontMetrics' flags: its alignment, and its wrapping.
int labelTextFlags(const QLabel& label);

// Whether text fits inside the label, wrapped as the label wraps it, in font.
bool fitsLabel(const QLabel& label, const QFont& font, const QString& text);

} // namespace windows::qt
