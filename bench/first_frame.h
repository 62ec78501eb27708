#pragma once

// Ends the process as soon as the first window has put its first frame on the screen, so
// that the wall time of the whole process is start-up to first frame and nothing after.
// It watches the whole application, so a program is measured through its own start code.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace bench {

class ExitOnFirstFrame : public QObject {
public:
    explicit ExitOnFirstFrame(QApplication& app) : QObject(&app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The backing store is flushed right after this paint, in the same pass of the
            // event loop; the next pass finds the frame on the screen.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace bench
