#include "layout_table.h"

#include "option_button.h"
#include "qt_text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace windows {

namespace {

QWidget* makeWidget(const ControlSpec& control, QWidget& parent) {
    const QString caption = toQString(control.caption);
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, &parent);
        // The captions were laid out for word-wrapping labels: the band headings and the
        // range caption are two or three lines high on purpose.
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((control.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case ControlKind::Button:
        return new QPushButton(caption, &parent);
    case ControlKind::Option:
        return new OptionButton(caption, &parent);
    case ControlKind::Line: {
        auto* line = new QFrame(&parent);
        // A plain one-pixel frame line in the window's text colour, the default line colour.
        line->setFrameShape(control.rect.width == 0 ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        return line;
    }
    }
    return nullptr;
}

// What a screen reader should read for a caption. Buttons and options take "&" as the mark
// of their access key ("&Información..." is Alt+I), which is not part of the name; "&&" is
// an ampersand of the text. Labels show their captions as plain text.
QString spokenCaption(const ControlSpec& control) {
    const QString caption = toQString(control.caption);
    if (control.kind != ControlKind::Button && control.kind != ControlKind::Option)
        return caption;
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken;
}

} // namespace

const ControlSpec* findControl(std::span<const ControlSpec> table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(), [name](const ControlSpec& control) {
        return control.name == name;
    });
    return found == table.end() ? nullptr : &*found;
}

QRect pixelRect(const ControlSpec& control, const TwipsScale& scale) {
    if (control.kind != ControlKind::Line)
        return scale.toPixels(control.rect);
    const QPoint start = scale.toPixels(control.rect.left, control.rect.top);
    const QPoint end = scale.toPixels(control.rect.left + control.rect.width,
                                      control.rect.top + control.rect.height);
    return {start, end};
}

void LayoutControls::create(std::span<const ControlSpec> table, QWidget& parent) {
    m_table = table;
    m_widgets.clear();
    m_widgets.reserve(table.size());
    for (const ControlSpec& control : table) {
        QWidget* widget = makeWidget(control, parent);
        widget->setObjectName(toQString(control.name));
        if (!control.toolTip.empty())
            widget->setToolTip(toQString(control.toolTip));
        if (!control.description.empty())
            widget->setAccessibleDescription(toQString(control.description));
        if (!control.accessibleName.empty())
            widget->setAccessibleName(toQString(control.accessibleName));
        else if (!control.caption.empty())
            widget->setAccessibleName(spokenCaption(control));
        if (!control.visibleAtStart)
            widget->setHidden(true);
        m_widgets.push_back(widget);
    }
}

void LayoutControls::place(const TwipsScale& scale) const {
    for (std::size_t row = 0; row < m_table.size(); ++row)
        m_widgets[row]->setGeometry(pixelRect(m_table[row], scale));
}

QWidget* LayoutControls::find(std::string_view name) const {
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        if (m_table[row].name == name)
            return m_widgets[row];
    }
    return nullptr;
}

} // namespace windows
