#pragma once

// The rows of a window table (windows/layout_table.h) as the child windows of one of the
// program's windows, as layout_controls does for Qt: a STATIC for a label or the picture, a
// BUTTON for a button or an option, none for a line, row r with the control ID controlId(r).
// The focusable rows come first, in tab order, so the dialog manager's Tab walks that order;
// place() sets each on its twips rectangle at a DPI, in a font its captions fit.

#include "window_style.h"
#include "windows/layout_table.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>
#include <windows.h>

namespace windows::win32 {

class LayoutControls {
public:
    LayoutControls(std::span<const ControlSpec> table, std::span<const std::string_view> tabOrder);

    // Makes every child on its rectangle at dpi, in the font its caption fits; throws
    // SystemRefused when one cannot be made.
    void create(HWND parent, UINT dpi);
    // Every child moved to its rectangle at a new dpi, in the font its caption fits there.
    void place(UINT dpi);

    UINT dpi() const { return m_fonts.dpi(); }
    std::span<const ControlSpec> table() const { return m_table; }
    std::span<const std::string_view> tabOrder() const { return m_tabOrder; }
    HWND at(std::size_t row) const { return m_children[row]; }
    // Throws NoSuchControl for a name no row has.
    HWND find(std::string_view name) const { return m_children[rowOf(m_table, name)]; }
    // The row of a child of this window, or none when it is none of them.
    std::optional<std::size_t> rowOfChild(HWND child) const;

    void paintLines(HDC dc) const;

private:
    HWND createChild(std::size_t row, HWND parent, UINT dpi) const;
    // The fit step at dpi, the children's fonts set from it.
    void fitCaptions(UINT dpi);
    void addToolTip(HWND child, std::string_view text);

    std::span<const ControlSpec> m_table;
    std::span<const std::string_view> m_tabOrder;
    std::vector<HWND> m_children;
    std::vector<FontSize> m_fontSizes;
    WindowFonts m_fonts{USER_DEFAULT_SCREEN_DPI};
    HWND m_toolTips = nullptr;
};

} // namespace windows::win32
