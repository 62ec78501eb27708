#pragma once

// The child windows of Form1 and frmAbout, found the way the front-end numbers them (row r
// of a window's table is the child with ID controlId(r)), and what each one shows.

#include "reader/colour_table.h"
#include "windows/layout_table.h"

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace windows {
// A rectangle as a failed comparison prints it.
inline void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ") " << rect.width << "x" << rect.height;
}
} // namespace windows

namespace tests::win32 {

// The child for the row called name; nullptr when the window has none.
HWND controlOf(HWND window, std::span<const windows::ControlSpec> table, std::string_view name);
HWND form1Control(HWND form1, std::string_view name);
HWND optionWindow(HWND form1, reader::OptionId option);
HWND frmAboutControl(HWND frmAbout, std::string_view name);

// Every child of window by its control ID, found in one walk: GetDlgItem walks the
// children afresh for each look-up.
class ChildrenById {
public:
    explicit ChildrenById(HWND window);
    HWND row(std::size_t row) const;
    HWND option(reader::OptionId option) const;
    HWND form1Control(std::string_view name) const;

private:
    std::map<int, HWND> m_children;
};

// The text as WM_GETTEXT gives it, in UTF-8.
std::string textOf(HWND window);
std::wstring classOf(HWND window);
LONG_PTR styleOf(HWND window);
bool isChecked(HWND option);
// The window's rectangle in the client coordinates of its parent.
windows::PixelRect rectInParent(HWND window);
windows::PixelRect clientSizeOf(HWND window);

// Each row of table whose child of window is missing or away from its rectangle at dpi, as
// "name at (x, y) wxh"; a line the window draws itself has no child.
std::vector<std::string>
rowsAwayFromTheirRects(HWND window, std::span<const windows::ControlSpec> table, double dpi);

} // namespace tests::win32
