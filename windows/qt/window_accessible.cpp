#include "window_accessible.h"

#include "form1.h"

#include <QAccessibleWidget>

namespace windows::qt {

namespace {

QAccessibleInterface* makeWindowInterface(const QString& className, QObject* object) {
    auto* window = qobject_cast<Form1*>(object);
    if (window == nullptr || className != QLatin1String(Form1::staticMetaObject.className()))
        return nullptr;
    // QAccessibleWidget names a window by its title.
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

void installWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeWindowInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace windows::qt
