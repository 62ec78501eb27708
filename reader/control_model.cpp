/*
 * Every option starts visible and unmarked; select clears all marks before setting one, so
 * reselecting the marked option works.
 */
#include "control_model.h"

namespace reader {

ControlModel::ControlModel() {
    for (OptionId id = 0; id < kOptionCount; ++id)
        m_options[id] = {.visible = true, .enabled = kOptions[id].band == Band::One};
}

void ControlModel::select(OptionId id) {
    for (auto& option : m_options)
        option.value = false;
    m_options[id].value = true;
}

} // namespace reader
