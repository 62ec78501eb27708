/*
 * Finds an option by name with a linear scan of kOptions; its position is the OptionId, and an
 * unknown name gives nullopt.
 */
#include "colour_table.h"

#include <algorithm>

namespace reader {

std::optional<OptionId> findOption(std::string_view name) {
    const auto found =
        std::find_if(kOptions.begin(), kOptions.end(),
                     [name](const OptionSpec& option) { return option.name == name; });
    if (found == kOptions.end())
        return std::nullopt;
    return static_cast<OptionId>(found - kOptions.begin());
}

} // namespace reader
