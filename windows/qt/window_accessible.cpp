/*
 * Gives widgets of one recorded class an accessibility interface with the Window role, through a
 * factory Qt calls by class name.
 */
#include "window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace windows::qt {

namespace {

const QMetaObject* g_windowClass = nullptr;

QAccessibleInterface* makeWindowInterface(const QString& className, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    // Null passes the object on to Qt's other factories.
    if (window == nullptr || g_windowClass == nullptr ||
        className != QLatin1String(g_windowClass->className()))
        return nullptr;
    // QAccessibleWidget names a window by its title.
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

void installWindowAccessibility(const QMetaObject& windowClass) {
    // Stored on every call, though the factory installs once: a later class replaces the earlier
    // one.
    g_windowClass = &windowClass;
    static const bool installed = [] {
        QAccessible::installFactory(&makeWindowInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace windows::qt
