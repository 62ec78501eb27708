#include "qt_message_box.h"

#include "qt_text.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace windows {

void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title) {
    const OpenMessageBox open;
    QMessageBox box(QMessageBox::NoIcon, title.value_or(toQString(kApplicationName)), prompt,
                    QMessageBox::Ok, &owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // No icon anywhere on the box, also not the one some styles put on an OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtMessageService::show(const std::string& prompt, const std::optional<std::string>& title) {
    showMessageBox(m_owner, QString::fromStdString(prompt),
                   title ? std::optional(QString::fromStdString(*title)) : std::nullopt);
}

} // namespace windows
