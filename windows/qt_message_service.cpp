#include "qt_message_service.h"

#include "program.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace windows {

QtMessageService::QtMessageService(QWidget& owner, std::function<void()> beforeShow)
    : m_owner(owner), m_beforeShow(std::move(beforeShow)) {}

void QtMessageService::show(const std::string& prompt, const std::optional<std::string>& title) {
    if (m_beforeShow)
        m_beforeShow();
    QMessageBox box(QMessageBox::NoIcon,
                    QString::fromStdString(title.value_or(std::string(kApplicationName))),
                    QString::fromStdString(prompt), QMessageBox::Ok, &m_owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // No icon anywhere on the box, also not the one some styles put on an OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // Application-modal like the platform's own boxes: nothing else of the program takes a
    // click until it is closed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace windows
