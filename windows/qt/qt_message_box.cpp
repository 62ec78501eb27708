#include "qt_message_box.h"

#include "qt_text.h"
#include "windows/message_box_gate.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace windows {

void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title) {
    QMessageBox box(QMessageBox::NoIcon, title.value_or(toQString(kApplicationName)), prompt,
                    QMessageBox::Ok, &owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // No icon anywhere on the box, also not the one some styles put on an OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace windows
