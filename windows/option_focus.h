#pragma once

// Where the keyboard focus goes among Form1's options, worked out from the reader's model so
// that both front-ends move it alike. An option is on offer when the model has it visible
// and enabled; the options on offer are always one band, so they stand in one column.

#include "reader/control_model.h"

#include <optional>

namespace windows::form1 {

bool onOffer(const reader::ControlModel& model, reader::OptionId id);

// Where an arrow key moves the focus from the option `from`: to the next option on offer
// down its column (forward) or up it, wrapping around as arrows do in a group of radio
// buttons. None when from is not on offer and nothing else is.
std::optional<reader::OptionId> stepInColumn(const reader::ControlModel& model,
                                             reader::OptionId from, bool forward);

// The first option on offer in tab order: where the focus goes at the start, and after a
// click has taken away the option that had it.
std::optional<reader::OptionId> firstOnOffer(const reader::ControlModel& model);

// The row of form1::controls() that takes the focus at the start and after a click took it
// away: the first option on offer, or when none is, the first button in tab order.
std::size_t firstFocusRow(const reader::ControlModel& model);

} // namespace windows::form1
