#pragma once

// A message box that records what it was asked to show, and what the results panel held
// at that moment, instead of waiting for a user.

#include "runtime/message_service.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

struct ShownMessage {
    std::string prompt;
    std::optional<std::string> title;
};

class RecordingMessages : public runtime::MessageService {
public:
    void show(const std::string& prompt, const std::optional<std::string>& title) override {
        shown.push_back({prompt, title});
        if (onShow)
            onShow();
    }

    std::vector<ShownMessage> shown;
    std::function<void()> onShow; // runs while the box would be open
};

} // namespace tests
