#pragma once

// Everything Form1 shows that the reader's control model decides, compared with a model:
// each option's Visible, Enabled and Value, the six result captions and the four unit
// labels. A ColourCodeReader fed the same clicks is the oracle, so no expectation is
// written out by hand.

#include "reader/control_model.h"
#include "support/joined_lines.h"

#include <string>
#include <vector>
#include <windows.h>

namespace tests::win32 {

// One line for each thing Form1 shows otherwise than model says; empty when they agree.
std::vector<std::string> drawnDifferences(HWND form1, const reader::ControlModel& model);

} // namespace tests::win32
