#pragma once

// The dynamic state of the main window that the handlers read and write: each option's
// Visible, Enabled and Value, the six result captions and the four unit labels. The
// window draws exactly this; it keeps no state of its own.

#include "colour_table.h"

#include <array>
#include <string>

namespace reader {

struct OptionState {
    bool visible = false;
    bool enabled = false;
    bool value = false; // carries the selection mark
    friend bool operator==(const OptionState&, const OptionState&) = default;
};

enum class ResultLabel { Labeld, ko, mo, tol, max, min };
inline constexpr std::array<std::string_view, 6> kResultLabelNames{"Labeld", "ko",  "mo",
                                                                   "tol",    "max", "min"};

// Label18 and Label21 share the place beside max; Label19 and Label20 the one beside min.
enum class UnitLabel { Label18, Label19, Label21, Label20 };
inline constexpr std::array<std::string_view, 4> kUnitLabelNames{"Label18", "Label19", "Label21",
                                                                 "Label20"};

class ControlModel {
public:
    // The state when the window is created: band 1 offered, everything else disabled.
    ControlModel();

    const OptionState& option(OptionId id) const { return m_options[id]; }
    void setVisible(OptionId id, bool visible) { m_options[id].visible = visible; }
    void setEnabled(OptionId id, bool enabled) { m_options[id].enabled = enabled; }
    // All options sit in one container, so they form one exclusive group: marking one
    // clears the mark of whichever other option carried it.
    void select(OptionId id);

    const std::string& caption(ResultLabel label) const {
        return m_captions[static_cast<std::size_t>(label)];
    }
    void setCaption(ResultLabel label, std::string text) {
        m_captions[static_cast<std::size_t>(label)] = std::move(text);
    }

    bool unitVisible(UnitLabel label) const { return m_units[static_cast<std::size_t>(label)]; }
    void setUnitVisible(UnitLabel label, bool visible) {
        m_units[static_cast<std::size_t>(label)] = visible;
    }

    friend bool operator==(const ControlModel&, const ControlModel&) = default;

private:
    std::array<OptionState, kOptionCount> m_options;
    std::array<std::string, 6> m_captions;
    std::array<bool, 4> m_units{};
};

} // namespace reader
