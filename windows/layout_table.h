#pragma once

// A window's controls as one table of rows (name, kind, caption, twips rectangle and the
// few properties a row may set), and the two steps that turn the rows into widgets:
// create() makes each widget with its object name and fixed properties, place() puts it
// where its twips say through one TwipsScale. Both windows are built this way; what a
// window does with its controls afterwards (colours, wiring, drawing) is its own business.

#include "twips.h"

#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

namespace windows {

enum class ControlKind {
    Label,  // a QLabel; its caption wraps at word boundaries inside the rectangle
    Button, // a QPushButton
    Option, // an OptionButton: a radio button whose mark the window sets
    Line,   // a one-pixel line from (left, top) to (left + width, top + height)
};

struct ControlSpec {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    std::string_view caption{};
    TwipsRect rect{};
    bool rightAligned = false;
    bool visibleAtStart = true;
    std::string_view toolTip{};
    // What an accessibility client reads besides the name. The name is the caption, or
    // accessibleName where the caption is a sign that reads badly aloud.
    std::string_view description{};
    std::string_view accessibleName{};
};

// The row called name, or nullptr.
const ControlSpec* findControl(std::span<const ControlSpec> table, std::string_view name);

// The pixel rectangle of a row. A line covers the pixels from its start to its end point,
// both included, so a vertical one is one pixel wide.
QRect pixelRect(const ControlSpec& control, const TwipsScale& scale);

class LayoutControls {
public:
    // Makes one child widget of parent per row, in table order, hidden where the row says.
    void create(std::span<const ControlSpec> table, QWidget& parent);
    void place(const TwipsScale& scale) const;

    QWidget* find(std::string_view name) const;
    template <typename Widget>
    Widget* get(std::string_view name) const {
        return qobject_cast<Widget*>(find(name));
    }

private:
    std::span<const ControlSpec> m_table;
    std::vector<QWidget*> m_widgets; // one per row of m_table; owned by their parent
};

} // namespace windows
