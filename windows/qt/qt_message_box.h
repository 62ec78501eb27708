#pragma once

// The program's message boxes on Qt: a modal QMessageBox with the exact prompt and title, one
// OK button and no icon, application-modal as the platform's own boxes are.
//
// While one is open, messageBoxOpen() is true, and every action of the program's windows
// asks it first and does nothing then. The box's modality stops the mouse and the keyboard,
// but not a screen reader's "press", which Qt carries out whatever the modality; without the
// check, "Salir" pressed that way would delete Form1, and the box running inside it, from the
// box's own event loop.

#include "runtime/message_service.h"

#include <QString>
#include <optional>

class QWidget;

namespace windows {

// Returns when the user has closed the box. Without a title the box carries the
// application's name.
void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title);

bool messageBoxOpen();

// showMessageBox() for the plain C++ code that reports through a MessageService.
class QtMessageService : public runtime::MessageService {
public:
    explicit QtMessageService(QWidget& owner) : m_owner(owner) {}
    void show(const std::string& prompt, const std::optional<std::string>& title) override;

private:
    QWidget& m_owner;
};

} // namespace windows
