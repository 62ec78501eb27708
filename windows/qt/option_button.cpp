#include "option_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace windows::qt {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    setAutoExclusive(false);
    // The keyboard's Tab and the window give it the focus; a press of the mouse does not,
    // which would give the focus to an option the click then takes off offer.
    setFocusPolicy(Qt::TabFocus);
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event) {
    m_pointerClick = true;
    QRadioButton::mouseReleaseEvent(event);
    m_pointerClick = false;
}

void OptionButton::setFace(const QColor& swatch, const QColor& caption,
                           std::optional<QColor> edge) {
    // A button fills with its Button role and the style draws a radio button's text with
    // WindowText; both roles get the face's colours in every state, so that a dark desktop
    // theme never puts light text on yellow or white, nor a disabled grey on them.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
            colours.setColor(group, role, swatch);
        for (const QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            colours.setColor(group, role, caption);
    }
    setPalette(colours);
    setAutoFillBackground(true);
    if (m_edge != edge) {
        m_edge = edge;
        update();
    }
}

void OptionButton::paintEvent(QPaintEvent* event) {
    QRadioButton::paintEvent(event);
    if (!m_edge)
        return;
    QPainter painter(this);
    painter.setPen(*m_edge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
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

} // namespace windows::qt
