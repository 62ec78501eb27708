#pragma once

// The reading as a screen reader says it once it is made: the results panel read in its
// order, each figure after its caption and before the units shown beside it, for example
// "Lectura directa: 4700 ohmios. Multiplo requerido: 4.7 k ohmios. Tolerancia: 5 %.
// Maximo: 4.935 k ohmios. Minimo: 4.465 k ohmios". A sighted user takes the panel in at a
// glance as the fourth colour is chosen; this is what the control the focus then goes to
// describes (Controller), so that the screen reader says it as the focus lands.

#include "reader/control_model.h"

#include <string>

namespace windows::form1 {

// Empty while no reading stands.
std::string spokenReading(const reader::ControlModel& model);

} // namespace windows::form1
