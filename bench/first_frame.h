#pragma once

// Ends the process as soon as the first window has put its first frame on the screen, so
// that the wall time of the whole process is start-up to first frame and nothing after.
// It watches the whole application, so a program is measured through its own start code.
// On the way it prints when the first window was first exposed (mapped, on xcb), as
// "mapped <nanoseconds of CLOCK_REALTIME>", for bench/run to set against the spawn.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

class ExitOnFirstFrame : public QObject {
public:
    explicit ExitOnFirstFrame(QApplication& app) : QObject(&app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !m_exposed) {
            m_exposed = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("mapped %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        }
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
    bool m_exposed = false;
    bool m_seen = false;
};

} // namespace bench
