#include "program.h"

#include "form1.h"
#include "loaded_windows.h"
#include "qt_text.h"

#include <QApplication>
#include <QIcon>

namespace windows {

int runProgram(QApplication& app) {
    QApplication::setApplicationName(toQString(kApplicationName));
    QApplication::setDesktopFileName(toQString(kDesktopFileName));
    QApplication::setWindowIcon(QIcon(toQString(kIconResource)));
    // The loaded windows decide when the program ends, not Qt's rule for closed windows.
    QApplication::setQuitOnLastWindowClosed(false);

    LoadedWindows loaded;
    QObject::connect(&loaded, &LoadedWindows::lastUnloaded, &app, &QCoreApplication::quit);
    auto* form = new Form1(loaded);
    loaded.load(*form);
    form->show();
    return QApplication::exec();
}

} // namespace windows
