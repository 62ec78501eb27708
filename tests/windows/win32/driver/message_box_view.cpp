/*
 * Reads an open message box from its windows. viewOf takes the owner and title from the box
 * itself, then has readChild go through its child windows to fill in the text, the button ids and
 * the icon flag of the same MessageBoxView.
 */
#include "message_box_view.h"

#include "control_windows.h"

namespace tests::win32 {

namespace {

BOOL CALLBACK readChild(HWND child, LPARAM context) {
    auto& view = *reinterpret_cast<MessageBoxView*>(context);
    if (::IsWindowVisible(child) == FALSE)
        return TRUE;
    const std::wstring kind = classOf(child);
    if (kind == L"Button") {
        view.buttonIds.push_back(::GetDlgCtrlID(child));
    } else if (kind == L"Static") {
        // The low style bits tell an icon or bitmap static from a text one. Non-empty texts are
        // appended in enumeration order with nothing between them.
        const auto type = styleOf(child) & SS_TYPEMASK;
        // Wine keeps the icon's static on every box and leaves it empty when there is none.
        if (type == SS_ICON)
            view.showsIcon = view.showsIcon || ::SendMessageW(child, STM_GETICON, 0, 0) != 0;
        else if (type == SS_BITMAP)
            view.showsIcon = true;
        else if (const std::string text = textOf(child); !text.empty())
            view.text += text;
    }
    return TRUE;
}

} // namespace

MessageBoxView viewOf(HWND box) {
    MessageBoxView view;
    view.window = box;
    view.owner = ::GetWindow(box, GW_OWNER);
    view.title = textOf(box);
    ::EnumChildWindows(box, readChild, reinterpret_cast<LPARAM>(&view));
    return view;
}

std::optional<MessageBoxView> onlyBox(const std::vector<HWND>& boxes) {
    if (boxes.size() != 1)
        return std::nullopt;
    return viewOf(boxes.front());
}

void pressOk(HWND box) {
    // Posted, so this returns before the box has closed; a caller that needs it gone waits until
    // messageBoxes() is empty.
    const HWND ok = ::GetDlgItem(box, IDOK);
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
}

} // namespace tests::win32
