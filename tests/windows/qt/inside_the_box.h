#pragma once

// Runs an action once, inside the first message box the program shows, from that box's own
// event loop, as a user acts on a box that is up. What closes the box is the action's (or,
// if it leaves it open, a BoxWatchdog's).

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace tests {

class InsideTheBox : public QObject {
public:
    explicit InsideTheBox(std::function<void(QMessageBox&)> act) : m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~InsideTheBox() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Show || m_done)
            return false;
        m_done = true;
        QPointer<QMessageBox> guarded = box;
        QTimer::singleShot(0, box, [this, guarded] {
            if (guarded)
                m_act(*guarded);
        });
        return false;
    }

private:
    std::function<void(QMessageBox&)> m_act;
    bool m_done = false;
};

} // namespace tests
