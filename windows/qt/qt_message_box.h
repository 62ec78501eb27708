#pragma once

// The program's message boxes on Qt: a modal QMessageBox with the exact prompt and title, one
// OK button and no icon, application-modal as the platform's own boxes are, and counted as
// open (windows/message_box_gate.h) while it runs. Qt carries out a screen reader's "press"
// whatever the modality, so the count is what keeps the windows still behind a box.

#include "runtime/message_service.h"
#include "windows/message_box_gate.h"

#include <QString>
#include <optional>

class QWidget;

namespace windows {

// Returns when the user has closed the box. Without a title the box carries the
// application's name.
void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title);

// showMessageBox() for the plain C++ code that reports through a MessageService.
class QtMessageService : public runtime::MessageService {
public:
    explicit QtMessageService(QWidget& owner) : m_owner(owner) {}
    void show(const std::string& prompt, const std::optional<std::string>& title) override;

private:
    QWidget& m_owner;
};

} // namespace windows
