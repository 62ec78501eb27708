#pragma once

// The message box the program shows its user: a prompt, a title, one OK button, no icon.
// show() is modal and returns once the user has closed the box. The window supplies the
// real one; tests supply one that records what was asked.

#include <optional>
#include <string>

namespace runtime {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Without a title the box carries the application's name, as the platform's boxes do.
    virtual void show(const std::string& prompt, const std::optional<std::string>& title) = 0;
};

} // namespace runtime
