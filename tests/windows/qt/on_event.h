#pragma once

// Runs an action each time one object gets an event of one type, as the event arrives and
// before the object handles it: what a client would read at that moment.

#include <QEvent>
#include <QObject>
#include <functional>

namespace tests {

class OnEvent : public QObject {
public:
    OnEvent(QObject& watched, QEvent::Type type, std::function<void()> act)
        : m_watched(watched), m_type(type), m_act(std::move(act)) {
        m_watched.installEventFilter(this);
    }
    ~OnEvent() override { m_watched.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_watched && event->type() == m_type)
            m_act();
        return false;
    }

private:
    QObject& m_watched;
    QEvent::Type m_type;
    std::function<void()> m_act;
};

} // namespace tests
