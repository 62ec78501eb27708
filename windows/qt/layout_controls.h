#pragma once

// The rows of a window table (windows/layout_table.h) as Qt widgets, in two steps: create()
// makes each widget with its object name and fixed properties, place() puts it where its
// twips say through one TwipsScale. What a window does with its controls afterwards
// (colours, wiring, drawing) is its own business.

#include "qt_twips.h"
#include "windows/layout_table.h"

#include <QWidget>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace windows::qt {

class LayoutControls {
public:
    // Makes one child widget of parent per row, in table order, hidden where the row says.
    void create(std::span<const ControlSpec> table, QWidget& parent);
    void place(const TwipsScale& scale) const;

    QWidget* at(std::size_t row) const { return m_widgets[row]; }
    // The row of widget, or none when it is no widget of this table.
    std::optional<std::size_t> rowOf(const QWidget* widget) const;
    // The widget of the row called name; throws NoSuchControl when there is none.
    QWidget* find(std::string_view name) const;
    // The widget of a row or of the row called name; throws NoSuchControl also when that
    // widget is not a Widget.
    template <typename Widget>
    Widget* get(std::size_t row) const {
        return as<Widget>(at(row), m_table[row].name);
    }
    template <typename Widget>
    Widget* get(std::string_view name) const {
        return as<Widget>(find(name), name);
    }

private:
    template <typename Widget>
    static Widget* as(QWidget* found, std::string_view name) {
        auto* widget = qobject_cast<Widget*>(found);
        if (widget == nullptr)
            throw NoSuchControl(name);
        return widget;
    }

    std::span<const ControlSpec> m_table;
    std::vector<QWidget*> m_widgets; // one per row of m_table; owned by their parent
};

} // namespace windows::qt
