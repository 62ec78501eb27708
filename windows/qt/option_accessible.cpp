#include "option_accessible.h"

#include "option_button.h"

#include <QPointer>

namespace windows::qt {

namespace {

QAccessibleInterface* makeOptionInterface(const QString& className, QObject* object) {
    auto* option = qobject_cast<OptionButton*>(object);
    if (option == nullptr || className != QLatin1String(OptionButton::staticMetaObject.className()))
        return nullptr;
    return new OptionAccessible(option);
}

} // namespace

OptionAccessible::OptionAccessible(OptionButton* option)
    : QAccessibleWidget(option, QAccessible::RadioButton) {}

QAccessible::State OptionAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<const OptionButton*>(widget())->isChecked();
    return state;
}

QStringList OptionAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction() << toggleAction();
    names << QAccessibleWidget::actionNames();
    return names;
}

void OptionAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Queued, as a click arrives from the event loop: the handler may open the modal
    // message box, and the client's call must get its answer before that box is closed.
    // Behind an open box the window's controller takes no click, whatever it comes from.
    QPointer<OptionButton> option = static_cast<OptionButton*>(widget());
    QMetaObject::invokeMethod(
        option,
        [option] {
            if (option)
                option->click();
        },
        Qt::QueuedConnection);
}

void installOptionAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeOptionInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace windows::qt
