/*
 * Answers questions about a single layout row for both front-ends: which index a name has, which
 * pixels the row covers, and what assistive technology should call it. It keeps no state.
 */
#include "layout_table.h"

#include <algorithm>

namespace windows {

std::size_t rowOf(std::span<const ControlSpec> table, std::string_view name) {
    // With two rows of one name, the first wins.
    const auto found = std::find_if(table.begin(), table.end(), [name](const ControlSpec& control) {
        return control.name == name;
    });
    if (found == table.end())
        throw NoSuchControl(name);
    return static_cast<std::size_t>(found - table.begin());
}

PixelRect pixelRect(const ControlSpec& control, double dpiX, double dpiY) {
    if (control.kind != ControlKind::Line)
        return toPixels(control.rect, dpiX, dpiY);
    const int left = twipsToPixels(control.rect.left, dpiX);
    const int top = twipsToPixels(control.rect.top, dpiY);
    // The end point is converted from its own twips position; at zero width, right equals left and
    // the returned width is 1.
    const int right = twipsToPixels(control.rect.left + control.rect.width, dpiX);
    const int bottom = twipsToPixels(control.rect.top + control.rect.height, dpiY);
    return {left, top, right - left + 1, bottom - top + 1};
}

std::string spokenCaption(const ControlSpec& control) {
    if (control.kind != ControlKind::Button && control.kind != ControlKind::Option)
        return std::string(control.caption);
    std::string spoken;
    const std::string_view caption = control.caption;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The mark is skipped and the character after it kept: "A&&B" gives "A&B", and a lone "&"
        // at the end is dropped.
        if (caption[i] == '&' && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken;
}

std::string accessibleNameOf(const ControlSpec& control) {
    if (!control.accessibleName.empty())
        return std::string(control.accessibleName);
    return spokenCaption(control);
}

} // namespace windows
