#pragma once

// The tooltips of one window's children. The tooltip window is made the first time the mouse
// comes over one of them, not as the window starts; the children's subclasses hand it their
// mouse messages (TTM_RELAYEVENT), so that the tooltip need not subclass them as well.

#include "child_subclass.h"

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace windows::win32 {

class ToolTips final : public ChildSubclass::Handler {
public:
    ToolTips() = default;
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // child shows text while the mouse rests on it; this is its ToolTip stage.
    void add(ChildSubclass& child, std::string_view text);

private:
    struct Tool {
        HWND child;
        std::wstring text;
    };

    LRESULT handle(ChildSubclass& child, ChildSubclass::Stage stage, UINT message, WPARAM wParam,
                   LPARAM lParam) override;
    // The tooltip window with every tool on it, made once.
    HWND window(HWND parent);

    std::vector<Tool> m_tools;
    // Owned by the parent window, so it goes when that window goes.
    HWND m_window = nullptr;
};

} // namespace windows::win32
