#include "qt_message_box.h"

#include "program.h"
#include "qt_text.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace windows {

namespace {

// Boxes open now, program-wide: a box of one window blocks the other window too.
int g_openBoxes = 0;

class OpenBox {
public:
    OpenBox() { ++g_openBoxes; }
    ~OpenBox() { --g_openBoxes; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

} // namespace

void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title) {
    const OpenBox open;
    QMessageBox box(QMessageBox::NoIcon, title.value_or(toQString(kApplicationName)), prompt,
                    QMessageBox::Ok, &owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // No icon anywhere on the box, also not the one some styles put on an OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool messageBoxOpen() {
    return g_openBoxes > 0;
}

void QtMessageService::show(const std::string& prompt, const std::optional<std::string>& title) {
    showMessageBox(m_owner, QString::fromStdString(prompt),
                   title ? std::optional(QString::fromStdString(*title)) : std::nullopt);
}

} // namespace windows
