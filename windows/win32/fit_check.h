#pragma once

// Whether every caption of a created Form1 or frmAbout fits its control, with the font each
// control has now: an in-process test calls it at any DPI, after any reading. It measures as
// the windows' fit step does, so a failure means a caption that no size down to 6 points fits.

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace windows::win32 {

struct CaptionFit {
    std::string_view name; // the row of the window's table
    std::wstring caption;  // the control's text as it stands now
    bool captionFits;
    bool widestFits; // true for a row without a widest text
    int fontHeight;  // the lfHeight of the control's font, in pixels
    bool fits() const { return captionFits && widestFits; }
};

// One entry for every label, button and option of window, a Form1 (class kForm1Class) or a
// frmAbout (kFrmAboutClass), in table order; empty for any other window.
std::vector<CaptionFit> checkCaptionFits(HWND window);

} // namespace windows::win32
