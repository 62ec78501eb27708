#pragma once

// The rows of a window table (windows/layout_table.h) as the child windows of one of the
// program's windows, as layout_controls does for Qt: a STATIC for a label or the picture, a
// BUTTON for a button or an option, none for a line, row r with the control ID controlId(r).
// The focusable rows come first, in tab order, so the dialog manager's Tab walks that order;
// place() sets each on its twips rectangle at a DPI, in a font its captions fit. Each child
// has its ChildSubclass, which a window's own handler for that child hooks into.

#include "child_subclass.h"
#include "tool_tips.h"
#include "window_style.h"
#include "windows/layout_table.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>
#include <windows.h>

namespace windows::win32 {

class LayoutControls {
public:
    LayoutControls(std::span<const ControlSpec> table, std::span<const std::string_view> tabOrder);

    // Makes every child on its rectangle at dpi, in the font its caption fits, shown and
    // enabled as starts has it for its row; throws SystemRefused when one cannot be made.
    void create(HWND parent, UINT dpi, std::span<const ControlStart> starts);
    // Every child moved to its rectangle at a new dpi, in the font its caption fits there.
    void place(UINT dpi);

    UINT dpi() const { return m_fonts.dpi(); }
    std::span<const ControlSpec> table() const { return m_table; }
    std::span<const std::string_view> tabOrder() const { return m_tabOrder; }
    HWND at(std::size_t row) const { return m_children[row]; }
    // The subclass of the child of a row that has one (every row but a line).
    ChildSubclass& subclassAt(std::size_t row) const { return *m_subclasses[row]; }
    // Throws NoSuchControl for a name no row has.
    HWND find(std::string_view name) const { return m_children[rowOf(m_table, name)]; }
    // The row of a child of this window, or none when it is none of them.
    std::optional<std::size_t> rowOfChild(HWND child) const;

    void paintLines(HDC dc) const;

private:
    HWND createChild(std::size_t row, HWND parent, UINT dpi, ControlStart start) const;
    // The fit step at dpi, the children's fonts set from it.
    void fitCaptions(UINT dpi);

    std::span<const ControlSpec> m_table;
    std::span<const std::string_view> m_tabOrder;
    std::vector<HWND> m_children;
    std::vector<std::unique_ptr<ChildSubclass>> m_subclasses;
    std::vector<FontSize> m_fontSizes;
    WindowFonts m_fonts{USER_DEFAULT_SCREEN_DPI};
    ToolTips m_toolTips;
};

} // namespace windows::win32
