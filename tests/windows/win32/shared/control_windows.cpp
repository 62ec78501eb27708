/*
 * Turns a control's name or an option into its table row, the row into a child ID and the ID into
 * a window handle, then asks that window for its text, class, state or place. Single look-ups ask
 * the system afresh, while ChildrenById answers from handles gathered at its construction. Both go
 * through controlId, so they agree on the numbering. The layout check at the end joins the two
 * halves: it finds each row's child, measures it in its parent and compares that with the table.
 */
#include "control_windows.h"

#include "wide_text.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"
#include "windows/win32/control_ids.h"

#include <array>
#include <sstream>

namespace tests::win32 {

HWND controlOf(HWND window, std::span<const windows::ControlSpec> table, std::string_view name) {
    return ::GetDlgItem(window, windows::win32::controlId(windows::rowOf(table, name)));
}

HWND form1Control(HWND form1, std::string_view name) {
    return controlOf(form1, windows::form1::controls(), name);
}

HWND optionWindow(HWND form1, reader::OptionId option) {
    return ::GetDlgItem(form1, windows::win32::controlId(windows::form1::rowOfOption(option)));
}

HWND frmAboutControl(HWND frmAbout, std::string_view name) {
    return controlOf(frmAbout, windows::frm_about::controls(), name);
}

namespace {

BOOL CALLBACK addChild(HWND child, LPARAM context) {
    // EnumChildWindows also visits children of children. Where an ID occurs twice, emplace keeps
    // the handle met first.
    reinterpret_cast<std::map<int, HWND>*>(context)->emplace(::GetDlgCtrlID(child), child);
    // FALSE would end the walk at this child.
    return TRUE;
}

} // namespace

// The map is filled before the constructor returns and is not refreshed: a child made later is not
// found, and one destroyed later leaves a stale handle.
ChildrenById::ChildrenById(HWND window) {
    ::EnumChildWindows(window, addChild, reinterpret_cast<LPARAM>(&m_children));
}

HWND ChildrenById::row(std::size_t row) const {
    const auto found = m_children.find(windows::win32::controlId(row));
    return found == m_children.end() ? nullptr : found->second;
}

HWND ChildrenById::option(reader::OptionId option) const {
    return row(windows::form1::rowOfOption(option));
}

HWND ChildrenById::form1Control(std::string_view name) const {
    return row(windows::rowOf(windows::form1::controls(), name));
}

std::string textOf(HWND window) {
    // Sent, not read with GetWindowText, which for a control of another process gives the
    // text the system stored when the control was made, not what the control shows now.
    // Each message to another process costs a round trip, so a short text takes one.
    std::wstring text(256, L'\0');
    auto copied = ::SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                 reinterpret_cast<LPARAM>(text.data()));
    // The count leaves out the terminator, so a full buffer of 256 returns 255, and the text may
    // have been cut. A text of exactly 255 characters also takes the longer way; one of 254 does
    // not.
    if (static_cast<std::size_t>(copied) + 1 >= text.size()) {
        const auto length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
        text.assign(static_cast<std::size_t>(length) + 1, L'\0');
        copied = ::SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                reinterpret_cast<LPARAM>(text.data()));
    }
    // Drops the terminator and the unused rest of the buffer.
    text.resize(static_cast<std::size_t>(copied));
    return toUtf8(text);
}

std::wstring classOf(HWND window) {
    std::array<wchar_t, 256> name{};
    // A failed call returns 0, which gives an empty string.
    const int length = ::GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return {name.data(), static_cast<std::size_t>(length)};
}

LONG_PTR styleOf(HWND window) {
    return ::GetWindowLongPtrW(window, GWL_STYLE);
}

bool isChecked(HWND option) {
    return ::SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

windows::PixelRect rectInParent(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    // PixelRect holds a size, not a far corner: left 10 and right 90 give width 80.
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

windows::PixelRect clientSizeOf(HWND window) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    return {0, 0, rect.right, rect.bottom};
}

std::vector<std::string>
rowsAwayFromTheirRects(HWND window, std::span<const windows::ControlSpec> table, double dpi) {
    std::vector<std::string> away;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const HWND child = ::GetDlgItem(window, windows::win32::controlId(row));
        // A Line that does have a child is still measured below.
        if (child == nullptr && table[row].kind == windows::ControlKind::Line)
            continue;
        const std::string name(table[row].name);
        if (child == nullptr) {
            away.push_back(name + " missing");
            continue;
        }
        const windows::PixelRect at = rectInParent(child);
        // The match is exact, so a single pixel off is reported.
        if (at == windows::pixelRect(table[row], dpi, dpi))
            continue;
        std::ostringstream where;
        windows::PrintTo(at, &where);
        away.push_back(name + " at " + where.str());
    }
    return away;
}

} // namespace tests::win32
