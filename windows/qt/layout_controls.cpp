/*
 * Builds a window's widgets from its table of controls and sizes them for the screen. create()
 * must run first: it keeps the table and one widget for each row, in row order, and the other
 * methods depend on those two staying in step. place() then sets the geometry and shrinks or keeps
 * label fonts as the fitting decides. rowOf() and find() translate between widgets, rows and
 * names.
 */
#include "layout_controls.h"

#include "option_button.h"
#include "qt_text.h"
#include "window_style.h"
#include "windows/caption_fit.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

namespace windows::qt {

namespace {

QWidget* makeWidget(const ControlSpec& control, QWidget& parent) {
    const QString caption = toQString(control.caption);
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, &parent);
        // The captions were laid out for word-wrapping labels: the band headings and the
        // range caption are two or three lines high on purpose.
        label->setWordWrap(true);
        // Left to itself, QLabel guesses the format and could take a caption that looks like
        // markup for rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((control.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case ControlKind::Button:
        return new QPushButton(caption, &parent);
    case ControlKind::Option:
        return new OptionButton(caption, &parent);
    // Made empty: the window sets the pixmap after create(), as frmAbout does for Image1.
    case ControlKind::Picture:
        return new QLabel(&parent);
    case ControlKind::Line: {
        auto* line = new QFrame(&parent);
        // A plain one-pixel frame line in the window's text colour, the default line colour.
        line->setFrameShape(control.rect.width == 0 ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        return line;
    }
    }
    // Each kind used in a table needs a case above, since create() uses the widget at once.
    return nullptr;
}

} // namespace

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
        if (const std::string name = accessibleNameOf(control); !name.empty())
            widget->setAccessibleName(QString::fromStdString(name));
        // The font starts from the one inherited from the parent, so the window sets its own font
        // before create(). A bold row with no point size keeps the inherited size.
        if (control.pointSize > 0 || control.bold) {
            QFont font = widget->font();
            if (control.pointSize > 0)
                font.setPointSizeF(control.pointSize);
            font.setBold(control.bold);
            widget->setFont(font);
        }
        if (control.lineColour) {
            QPalette palette = widget->palette();
            const reader::Rgb colour = *control.lineColour;
            palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
            widget->setPalette(palette);
        }
        // An explicit hide is needed, because showing the parent also shows its children that were
        // not hidden themselves.
        if (!control.visibleAtStart)
            widget->setHidden(true);
        m_widgets.push_back(widget);
    }
}

void LayoutControls::place(const TwipsScale& scale) const {
    std::vector<int> starts;
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        m_widgets[row]->setGeometry(toQRect(pixelRect(m_table[row], scale.dpiX(), scale.dpiY())));
        // Sizes are held in hundredths of a point, 8.25 being 825. They are read from the widgets,
        // so a second call would start from the sizes the first one fitted.
        starts.push_back(hundredthsOf(m_widgets[row]->font().pointSizeF()));
    }
    // Labels are fitted; buttons and options keep the window's size, which they have room
    // for.
    const std::vector<int> sizes =
        fittedSizes(m_table, starts, [this](std::size_t row, int hundredths) -> Measured {
            // Pictures are QLabels too but leave here, so the cast below meets only widgets made
            // for Label rows.
            if (m_table[row].kind != ControlKind::Label)
                return {true, 1};
            const auto* label = static_cast<const QLabel*>(m_widgets[row]);
            QFont font = label->font();
            font.setPointSizeF(hundredths / 100.0);
            return measureLabel(*label, font, toQString(m_table[row].widest));
        });
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        // An unchanged row keeps its font as it is, still following the window's for whatever it
        // did not set itself.
        if (sizes[row] == starts[row])
            continue;
        QFont font = m_widgets[row]->font();
        font.setPointSizeF(sizes[row] / 100.0);
        m_widgets[row]->setFont(font);
    }
}

std::optional<std::size_t> LayoutControls::rowOf(const QWidget* widget) const {
    // Null is an ordinary argument: focusWidget() returns it when nothing in the window has the
    // focus.
    if (widget == nullptr)
        return std::nullopt;
    const auto found = std::find(m_widgets.begin(), m_widgets.end(), widget);
    if (found == m_widgets.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_widgets.begin());
}

QWidget* LayoutControls::find(std::string_view name) const {
    // Qualified, because the member rowOf, which takes a widget, hides the free function that
    // looks up a name.
    return m_widgets[windows::rowOf(m_table, name)];
}

} // namespace windows::qt
