#pragma once

// Form1 as assistive technology sees it: a window of its own (a frame to AT-SPI) named by its
// title, so that a screen reader announces it as a window when the focus enters it. Qt gives
// a top-level plain widget a generic role ("filler"); a dialog, as frmAbout is, is a dialog
// already.

struct QMetaObject;

namespace windows::qt {

// Installs the accessibility factory for the windows of this class (Form1's); once per
// process, before the first of them is shown.
void installWindowAccessibility(const QMetaObject& windowClass);

} // namespace windows::qt
