#include "program.h"

#include "failure_barrier.h"
#include "form1.h"
#include "loaded_windows.h"
#include "qt_text.h"
#include "windows/program_failure.h"
#include "windows/program_name.h"

#include <QMessageBox>

namespace windows::qt {

namespace {

// The first failure of the run going on (ProgramApplication::run), or none between runs,
// when no event loop is there to end. Only the one user-interface thread runs handlers.
FirstFailure* g_running = nullptr;

// Makes failure the running one for as long as it lives.
class RunningFailure {
public:
    explicit RunningFailure(FirstFailure& failure) { g_running = &failure; }
    ~RunningFailure() { g_running = nullptr; }
    RunningFailure(const RunningFailure&) = delete;
    RunningFailure& operator=(const RunningFailure&) = delete;
};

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

// Runs start; whether it made the windows without a failure.
bool startWindows(const std::function<void(LoadedWindows&)>& start, LoadedWindows& loaded,
                  FirstFailure& failure) {
    try {
        start(loaded);
    } catch (...) {
        failure.note(std::current_exception());
    }
    // A handler that failed while the windows were made failed the start too: its loop exit
    // came before any loop ran.
    return !failure.reason();
}

} // namespace

void noteFailure(std::exception_ptr failure) noexcept {
    // Every event loop running, a box's among them, ends with it.
    if (g_running != nullptr && g_running->note(failure))
        QCoreApplication::exit(kFailedExitCode);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        noteFailure(std::current_exception());
        return false;
    }
}

int ProgramApplication::run(const std::function<void(LoadedWindows&)>& start) {
    FirstFailure failure;
    int code = 0;
    {
        const RunningFailure running(failure);
        LoadedWindows loaded;
        QObject::connect(&loaded, &LoadedWindows::lastUnloaded, this, &QCoreApplication::quit);
        if (!startWindows(start, loaded, failure)) {
            code = kStartFailedExitCode;
        } else {
            try {
                code = exec();
            } catch (...) {
                // What notify() cannot stop: an exception out of Qt's own event code, such as
                // a failed allocation as it turns a key into an event. The program was running.
                failure.note(std::current_exception());
            }
            if (failure.reason())
                code = kFailedExitCode;
        }
        // Leaving the block closes whatever window is still loaded, before the box.
    }
    if (const auto& reason = failure.reason())
        showFailure(code == kStartFailedExitCode ? kStartFailedPrompt : kFailedPrompt, *reason);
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

} // namespace windows::qt
