#pragma once

// The rows of a window table (windows/layout_table.h) as the child windows of one of the
// program's windows, as layout_controls does for Qt: a STATIC for a label or the picture, a
// BUTTON for a button or an option, none for a line, row r with the control ID controlId(r).
// The focusable rows come first, in tab order, so the dialog manager's Tab walks that order.
// Each child is made once, on its twips rectangle at the window's Scale and in the font its
// caption fits; place() moves them and fits again only when the window's DPI changes. Each
// child has its ChildSubclass, with the screen reader's answer and the tooltips hooked in;
// a window hooks its own behaviour for a child into the same subclass.

#include "child_subclass.h"
#include "control_accessible.h"
#include "tool_tips.h"
#include "win32_twips.h"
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

    // Makes every child on its rectangle at scale, in the font its caption fits, shown and
    // enabled as starts has it for its row; throws SystemRefused when one cannot be made.
    void create(HWND parent, const Scale& scale, std::span<const ControlStart> starts);
    // Every child moved to its rectangle at a new scale, in the font its caption fits there.
    void place(const Scale& scale);

    std::span<const ControlSpec> table() const { return m_table; }
    HWND at(std::size_t row) const { return m_children[row]; }
    // The subclass of the child of a row that has one (every row but a line).
    ChildSubclass& subclassAt(std::size_t row) const { return *m_subclasses[row]; }
    // Throws NoSuchControl for a name no row has.
    HWND find(std::string_view name) const { return m_children[rowOf(m_table, name)]; }
    // The row of control ID id, when child is the child of that row: one look-up, no search.
    std::optional<std::size_t> rowOfId(int id, HWND child) const;
    // The row of a child of this window, by its control ID.
    std::optional<std::size_t> rowOfChild(HWND child) const;

    void paintLines(HDC dc, const Scale& scale) const;

private:
    HWND createChild(std::size_t row, HWND parent, const Scale& scale, ControlStart start,
                     const DrawableCaption& caption) const;
    // The fit step at scale: every row's caption as its child draws it, in fonts of fonts.
    std::vector<DrawableCaption> fitCaptions(const Scale& scale, WindowFonts& fonts) const;

    std::span<const ControlSpec> m_table;
    std::span<const std::string_view> m_tabOrder;
    std::vector<HWND> m_children;
    std::vector<std::unique_ptr<ChildSubclass>> m_subclasses;
    std::vector<FontRequest> m_fontRequests;
    // The fonts the children draw in, at the scale they were last placed at; replaced as a
    // whole, after every child has been handed the new set.
    std::unique_ptr<WindowFonts> m_fonts;
    ControlAccessibility m_accessibility;
    ToolTips m_toolTips;
};

} // namespace windows::win32
