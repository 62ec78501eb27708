#include "program.h"

#include "form1.h"
#include "loaded_windows.h"
#include "qt_text.h"
#include "windows/program_name.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

// The icon as an XPM array: Qt decodes it directly, without the image-plugin scan that
// reading the PNG costs, and this is on the way to the first frame.
#include "resources/tindaro_icon.xpm"

namespace windows {

QIcon programIcon() {
    return QIcon(QPixmap(tindaro_icon_xpm));
}

int runProgram(QApplication& app) {
    QApplication::setApplicationName(toQString(kApplicationName));
    QApplication::setDesktopFileName(toQString(kDesktopFileName));
    // The loaded windows decide when the program ends, not Qt's rule for closed windows.
    QApplication::setQuitOnLastWindowClosed(false);

    LoadedWindows loaded;
    QObject::connect(&loaded, &LoadedWindows::lastUnloaded, &app, &QCoreApplication::quit);
    auto* form = new Form1(loaded);
    // Form1's own icon serves the program's other windows and boxes too: one decoding.
    QApplication::setWindowIcon(form->windowIcon());
    loaded.load(*form);
    form->show();
    return QApplication::exec();
}

} // namespace windows
