#pragma once

// signalBlocking(widget)->setChecked(true): the call runs with the widget's signals
// blocked, so drawing the model into a widget never looks like a user's action to a
// handler.

#include <QSignalBlocker>

namespace windows::qt {

template <typename Widget>
class BlockedWidget {
public:
    explicit BlockedWidget(Widget* widget) : m_blocker(widget), m_widget(widget) {}
    Widget* operator->() const { return m_widget; }

private:
    QSignalBlocker m_blocker;
    Widget* m_widget;
};

template <typename Widget>
BlockedWidget<Widget> signalBlocking(Widget* widget) {
    return BlockedWidget<Widget>(widget);
}

} // namespace windows::qt
