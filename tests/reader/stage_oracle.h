#pragma once

// What the window should show after any sequence of clicks, worked out from the stages of
// a reading alone: which band is offered, which colours were picked, which option carries
// the mark. It keeps its own copy of the band orders, so a wrong row in the colour table
// shows up as a disagreement.

#include "reader/control_model.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

inline const std::array<std::vector<std::string_view>, 4> kBandNames{{
    {"cafe1", "rojo1", "naranja1", "amarillo1", "verde1", "azul1", "violeta1", "gris1", "blanco1"},
    {"negro2", "cafe2", "rojo2", "naranja2", "amarillo2", "verde2", "azul2", "violeta2", "gris2",
     "blanco2"},
    {"negro3", "cafe3", "rojo3", "naranja3", "amarillo3", "verde3", "azul3", "dorado1"},
    {"oro2", "plata2"},
}};

inline constexpr std::array<int, 12> kE12Pairs{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// The band of an option name and its place in that band's order, or nullopt.
inline std::optional<std::pair<int, int>> locate(std::string_view name) {
    for (int band = 0; band < 4; ++band) {
        const auto& names = kBandNames[static_cast<std::size_t>(band)];
        const auto found = std::find(names.begin(), names.end(), name);
        if (found != names.end())
            return std::pair{band, static_cast<int>(found - names.begin())};
    }
    return std::nullopt;
}

class StageOracle {
public:
    // 0 to 3: that band is offered; 4: the result is shown.
    int stage() const { return m_stage; }

    bool accepts(std::string_view name) const {
        const auto place = locate(name);
        return place && place->first == m_stage;
    }

    // Returns whether the click ended in a rejected value.
    bool click(std::string_view name) {
        if (name == "otra") {
            m_stage = 0;
            return false;
        }
        if (!accepts(name))
            return false;
        m_chosen[static_cast<std::size_t>(m_stage)] = std::string(name);
        m_marked = std::string(name);
        if (m_stage < 3) {
            ++m_stage;
            return false;
        }
        const int digits = 10 * (locate(m_chosen[0])->second + 1) + locate(m_chosen[1])->second;
        const bool preferred =
            std::find(kE12Pairs.begin(), kE12Pairs.end(), digits) != kE12Pairs.end();
        m_stage = preferred ? 4 : 0;
        return !preferred;
    }

    reader::OptionState expected(std::string_view name) const {
        const auto [band, index] = *locate(name);
        reader::OptionState state;
        state.value = m_marked == name;
        if (band == m_stage) {
            state.visible = state.enabled = true;
        } else if (band < m_stage) {
            // The choice stays in its column, disabled; the others are hidden, and keep
            // the Enabled they had while their band was offered.
            state.visible = m_chosen[static_cast<std::size_t>(band)] == name;
            state.enabled = !state.visible;
        } else {
            state.visible = true;
        }
        return state;
    }

private:
    int m_stage = 0;
    std::array<std::string, 4> m_chosen;
    std::optional<std::string> m_marked;
};

} // namespace tests

#include <gtest/gtest.h>

namespace tests {

// Every option as the oracle expects it; results and unit labels empty before the result.
inline ::testing::AssertionResult matchesOracle(const reader::ControlModel& model,
                                                const StageOracle& oracle) {
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        const std::string_view name = reader::kOptions[id].name;
        const reader::OptionState want = oracle.expected(name);
        const reader::OptionState& got = model.option(id);
        if (!(got == want))
            return ::testing::AssertionFailure()
                   << name << " in stage " << oracle.stage() << ": visible/enabled/value "
                   << got.visible << got.enabled << got.value << ", expected " << want.visible
                   << want.enabled << want.value;
    }
    using reader::ResultLabel;
    for (std::size_t label = 0; label < reader::kResultLabelNames.size(); ++label) {
        const auto which = static_cast<ResultLabel>(label);
        const bool empty = model.caption(which).empty();
        // ko and mo are filled only for readings of their size.
        const bool scaled = which == ResultLabel::ko || which == ResultLabel::mo;
        if (oracle.stage() < 4 ? !empty : (empty && !scaled))
            return ::testing::AssertionFailure()
                   << reader::kResultLabelNames[label] << " is " << (empty ? "empty" : "filled")
                   << " in stage " << oracle.stage();
    }
    if (!model.caption(ResultLabel::ko).empty() && !model.caption(ResultLabel::mo).empty())
        return ::testing::AssertionFailure() << "both ko and mo are filled";
    using reader::UnitLabel;
    const bool kilo = model.unitVisible(UnitLabel::Label18);
    const bool mega = model.unitVisible(UnitLabel::Label21);
    if (kilo != model.unitVisible(UnitLabel::Label19) ||
        mega != model.unitVisible(UnitLabel::Label20))
        return ::testing::AssertionFailure() << "the units beside max and min disagree";
    if (kilo && mega)
        return ::testing::AssertionFailure() << "k and M are shown in the same place";
    if ((kilo || mega) && oracle.stage() < 4)
        return ::testing::AssertionFailure() << "a unit is shown before the result";
    return ::testing::AssertionSuccess();
}

} // namespace tests
