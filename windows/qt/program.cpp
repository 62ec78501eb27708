#include "program.h"

#include "form1.h"
#include "loaded_windows.h"
#include "qt_text.h"
#include "windows/program_failure.h"
#include "windows/program_name.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

// The icon as an XPM array: Qt decodes it directly, without the image-plugin scan that
// reading the PNG costs, and this is on the way to the first frame.
#include "resources/tindaro_icon.xpm"

namespace windows {

namespace {

// The box that tells the user why the program ends: prompt, then the reason. No window of
// the program is left to own it.
void showFailure(std::string_view prompt, const std::string& reason) {
    QMessageBox box(QMessageBox::Critical, toQString(kApplicationName),
                    toQString(prompt) + QStringLiteral("\n\n") + QString::fromStdString(reason),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("failureBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QIcon programIcon() {
    return QIcon(QPixmap(tindaro_icon_xpm));
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The first failure is the one to report; later ones may well come from it.
        if (!m_failure) {
            m_failure = reasonOf(std::current_exception());
            // Every event loop running, a box's among them, ends with it.
            exit(kFailedExitCode);
        }
        return false;
    }
}

int ProgramApplication::run(const std::function<void(LoadedWindows&)>& start) {
    m_failure.reset();
    int code = 0;
    {
        LoadedWindows loaded;
        QObject::connect(&loaded, &LoadedWindows::lastUnloaded, this, &QCoreApplication::quit);
        try {
            start(loaded);
        } catch (...) {
            m_failure = reasonOf(std::current_exception());
        }
        if (m_failure) {
            code = kStartFailedExitCode;
        } else {
            code = exec();
            if (m_failure)
                code = kFailedExitCode;
        }
        // Leaving the block closes whatever window is still loaded, before the box.
    }
    if (m_failure)
        showFailure(code == kStartFailedExitCode ? kStartFailedPrompt : kFailedPrompt, *m_failure);
    return code;
}

int runProgram(ProgramApplication& app) {
    QApplication::setApplicationName(toQString(kApplicationName));
    QApplication::setDesktopFileName(toQString(kDesktopFileName));
    // The loaded windows decide when the program ends, not Qt's rule for closed windows.
    QApplication::setQuitOnLastWindowClosed(false);
    return app.run([](LoadedWindows& loaded) {
        auto* form = new Form1(loaded);
        // Form1's own icon serves the program's other windows and boxes too: one decoding.
        QApplication::setWindowIcon(form->windowIcon());
        loaded.load(*form);
        form->show();
    });
}

} // namespace windows
