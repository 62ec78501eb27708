#pragma once

// Reaching into a live Form1 the way a user does: widgets by their object names, real
// mouse clicks, and a comparison of everything the widgets show with a control model the
// test keeps itself: a reader of the test's own fed the same clicks (Form1Oracle).

#include "reader/colour_code_reader.h"
#include "support/click_by_name.h"
#include "windows/qt/form1.h"
#include "windows/qt/option_button.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTest>

namespace tests {

// Null when no direct child has the name; a widget nested inside a container is not found either.
inline QWidget* widgetOf(const QWidget& form, const QString& name) {
    return form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// A real left click in the middle of the widget; false if there is no such widget or the
// user could not click it.
inline bool click(const QWidget& form, const QString& name) {
    QWidget* widget = widgetOf(form, name);
    // isVisible() is also false until the form itself is shown, so clicks need a shown form.
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

// Stops at the first option that cannot be clicked, leaving the earlier clicks in effect. Order
// matters, because one click can put the next option on offer. An empty list succeeds.
inline bool clickAll(const QWidget& form, const QStringList& names) {
    for (const QString& name : names) {
        if (!click(form, name))
            return false;
    }
    return true;
}

// The letter a unit label shows, or an empty string where it shows none (hidden, or shown
// with no text: either way the user sees no letter).
inline QString unitLetterShown(const QWidget& form, const QString& name) {
    const auto* label = qobject_cast<const QLabel*>(widgetOf(form, name));
    return label != nullptr && label->isVisibleTo(&form) ? label->text() : QString();
}

inline QString captionOf(const QWidget& form, const char* name) {
    const auto* label = qobject_cast<const QLabel*>(widgetOf(form, QString::fromLatin1(name)));
    // The placeholder is not empty, so a missing label cannot pass for a cleared one.
    return label == nullptr ? QStringLiteral("<no label %1>").arg(QLatin1String(name))
                            : label->text();
}

// What Form1 should show after the same clicks: "Otra vez!" starts over, an option runs its
// band's handler, and a rejected value starts over once its box is closed; any other click
// leaves the reading as it is.
class Form1Oracle {
public:
    void click(const QString& name) {
        if (clickByName(m_reader, name.toStdString()) == reader::ClickOutcome::Rejected)
            m_reader.reset();
    }
    void clickAll(const QStringList& names) {
        for (const QString& name : names)
            click(name);
    }
    const reader::ControlModel& model() const { return m_reader.model(); }

private:
    reader::ColourCodeReader m_reader;
};

inline reader::ControlModel readingAfter(const QStringList& clicks) {
    Form1Oracle oracle;
    oracle.clickAll(clicks);
    return oracle.model();
}

// Every disagreement between the widgets and the control model, one line each.
inline QStringList drawnDifferences(const windows::qt::Form1& form,
                                    const reader::ControlModel& model) {
    QStringList differences;
    const auto expect = [&differences](bool same, const QString& what) {
        if (!same)
            differences << what;
    };
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        const QString name =
            QString::fromUtf8(reader::kOptions[id].name.data(),
                              static_cast<qsizetype>(reader::kOptions[id].name.size()));
        const auto* option = qobject_cast<const QAbstractButton*>(widgetOf(form, name));
        if (option == nullptr) {
            differences << name + QStringLiteral(" missing");
            continue;
        }
        const reader::OptionState& state = model.option(id);
        expect(option->isVisibleTo(&form) == state.visible, name + QStringLiteral(" Visible"));
        expect(option->isEnabled() == state.enabled, name + QStringLiteral(" Enabled"));
        expect(option->isChecked() == state.value, name + QStringLiteral(" Value"));
    }
    for (std::size_t i = 0; i < reader::kResultLabelNames.size(); ++i) {
        const QString name =
            QString::fromUtf8(reader::kResultLabelNames[i].data(),
                              static_cast<qsizetype>(reader::kResultLabelNames[i].size()));
        const auto* label = qobject_cast<const QLabel*>(widgetOf(form, name));
        const QString caption =
            QString::fromStdString(model.caption(static_cast<reader::ResultLabel>(i)));
        if (label == nullptr) {
            differences << name + QStringLiteral(" missing");
            continue;
        }
        expect(label->text() == caption,
               name + QStringLiteral(" Caption \"%1\" for \"%2\"").arg(label->text(), caption));
        expect(label->accessibleName() == caption, name + QStringLiteral(" accessible name"));
    }
    for (std::size_t i = 0; i < reader::kUnitLabelNames.size(); ++i) {
        const QString name =
            QString::fromUtf8(reader::kUnitLabelNames[i].data(),
                              static_cast<qsizetype>(reader::kUnitLabelNames[i].size()));
        const bool visible = model.unitVisible(static_cast<reader::UnitLabel>(i));
        const QString letter = unitLetterShown(form, name);
        expect(letter.isEmpty() != visible, name + QStringLiteral(" Visible"));
        const QWidget* label = widgetOf(form, name);
        expect(label != nullptr && label->accessibleName() == letter,
               name + QStringLiteral(" accessible name"));
    }
    return differences;
}

} // namespace tests
