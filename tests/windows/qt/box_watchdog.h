#pragma once

// A message box that nobody closes would hold a test in the box's own event loop until
// ctest's time limit. The watchdog closes any box still open after a few seconds and keeps
// what it said, so that the test fails at once, in its cleanup, naming the box.

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace tests {

class BoxWatchdog : public QObject {
public:
    explicit BoxWatchdog(int patienceMs = 3000) : m_patienceMs(patienceMs) {
        qApp->installEventFilter(this);
    }
    ~BoxWatchdog() override { qApp->removeEventFilter(this); }

    // "title: text" of every box that was still open when its time was up.
    const QStringList& leftOpen() const { return m_leftOpen; }
    QString report() const {
        return QStringLiteral("a message box was left open: ") +
               m_leftOpen.join(QStringLiteral("; "));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Show)
            return false;
        QPointer<QMessageBox> guarded = box;
        QTimer::singleShot(m_patienceMs, box, [this, guarded] {
            if (!guarded || !guarded->isVisible())
                return;
            m_leftOpen << guarded->windowTitle() + QStringLiteral(": ") + guarded->text();
            guarded->done(0);
        });
        return false;
    }

private:
    int m_patienceMs;
    QStringList m_leftOpen;
};

} // namespace tests
