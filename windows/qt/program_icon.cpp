#include "program_icon.h"

#include <QIcon>
#include <QPixmap>

// The icon as an XPM array: Qt decodes it directly, without the image-plugin scan that
// reading the PNG costs, and this is on the way to the first frame.
#include "resources/tindaro_icon.xpm"

namespace windows::qt {

QIcon programIcon() {
    return QIcon(QPixmap(tindaro_icon_xpm));
}

} // namespace windows::qt
