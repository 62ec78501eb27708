#pragma once

// The reader's message box on Qt: a modal QMessageBox with the exact prompt and title, one
// OK button and no icon. beforeShow runs first, so the owner can bring its window up to
// date and the box is read over what the handler has just written.

#include "runtime/message_service.h"

#include <functional>

class QWidget;

namespace windows {

class QtMessageService : public runtime::MessageService {
public:
    QtMessageService(QWidget& owner, std::function<void()> beforeShow);

    void show(const std::string& prompt, const std::optional<std::string>& title) override;

private:
    QWidget& m_owner;
    std::function<void()> m_beforeShow;
};

} // namespace windows
