#include "option_focus.h"

#include "form1_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace windows::form1 {

using reader::kOptionCount;
using reader::OptionId;

bool onOffer(const reader::ControlModel& model, OptionId id) {
    const reader::OptionState& state = model.option(id);
    return state.visible && state.enabled;
}

std::optional<OptionId> stepInColumn(const reader::ControlModel& model, OptionId from,
                                     bool forward) {
    // from stays in the walk even when the click it ran took it off offer, so the step has
    // a place to start from.
    std::vector<OptionId> column;
    for (OptionId id = 0; id < kOptionCount; ++id) {
        if (id == from || onOffer(model, id))
            column.push_back(id);
    }
    std::sort(column.begin(), column.end(), [](OptionId a, OptionId b) {
        const TwipsRect ra = optionRect(a);
        const TwipsRect rb = optionRect(b);
        return std::pair(ra.left, ra.top) < std::pair(rb.left, rb.top);
    });
    const auto at = std::find(column.begin(), column.end(), from);
    if (at == column.end())
        return std::nullopt;
    const auto index = static_cast<std::size_t>(at - column.begin());
    const std::size_t count = column.size();
    const OptionId next = column[forward ? (index + 1) % count : (index + count - 1) % count];
    if (next == from && !onOffer(model, from))
        return std::nullopt;
    return next;
}

std::optional<OptionId> firstOnOffer(const reader::ControlModel& model) {
    for (const std::string_view name : tabOrder()) {
        const auto id = reader::findOption(name);
        if (id && onOffer(model, *id))
            return id;
    }
    return std::nullopt;
}

std::size_t firstFocusRow(const reader::ControlModel& model) {
    if (const auto option = firstOnOffer(model))
        return rowOfOption(*option);
    // The buttons are always on offer; the first of them in tab order has the focus.
    for (const std::string_view name : tabOrder()) {
        const std::size_t row = rowOf(controls(), name);
        if (controls()[row].kind == ControlKind::Button)
            return row;
    }
    return kOtraRow;
}

} // namespace windows::form1
