#pragma once

// A message box that records what it was asked to show instead of waiting for a user.

#include "runtime/message_service.h"

#include <optional>
#include <string>
#include <vector>

namespace tests {

struct RecordedMessage {
    std::string prompt;
    std::optional<std::string> title;
};

class RecordingMessageBox : public runtime::MessageService {
public:
    void show(const std::string& prompt, const std::optional<std::string>& title) override {
        shown.push_back({prompt, title});
    }

    std::vector<RecordedMessage> shown;
};

} // namespace tests
