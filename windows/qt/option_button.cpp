#include "option_button.h"

#include "option_accessible.h"

#include <QKeyEvent>

namespace windows {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    installOptionAccessibility();
    setAutoExclusive(false);
}

bool OptionButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void OptionButton::nextCheckState() {}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit focusStepRequested(false);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit focusStepRequested(true);
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace windows
