#pragma once

// Whether every caption of a created Form1 or frmAbout fits its control, with the font each
// control has now, measured as the windows' fit step measures (windows/win32/window_style.h),
// so that a failure means a caption that no size down to 6 points fits. Only a process that
// made the windows itself can read a control's font, so this runs inside the test program.

#include "support/text_spans.h"
#include "windows/layout_table.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace tests::win32 {

struct CaptionFit {
    std::string_view name; // the row of the window's table
    std::wstring caption;  // the control's text as it stands now
    bool captionFits;
    bool widestFits; // true for a row without a widest text
    int fontHeight;  // the lfHeight of the control's font, in pixels
    int lines;       // of the caption as the control breaks it
};

// One entry for every label, button and option of window, which was made from table, in
// table order.
std::vector<CaptionFit> checkCaptionFits(HWND window, std::span<const windows::ControlSpec> table);
// A test failure for each of them whose caption or widest figure does not fit; and one if
// there is none to check.
void expectEveryCaptionFits(HWND window, std::span<const windows::ControlSpec> table);

// Where the text of each shown label of window lies, in its client area's pixels: the size
// the label's font needs for it, placed as the label aligns it.
std::vector<TextSpan> shownTextSpans(HWND window, std::span<const windows::ControlSpec> table);

// The pixels of text that fall outside a label when the system draws it in the label's font
// and the label's own alignment and line breaking, laid out in the label's client area but on
// a canvas wide enough that nothing is cut: the STATIC control itself cuts what runs over.
// By GDI's drawing, not by the windows' own measure.
int inkOutsideLabel(HWND label, std::wstring_view text);

// Each label of window, made from table, whose caption or widest figure so drawn has ink
// outside it.
struct InkOutside {
    std::string_view name; // the row of the window's table
    const char* what;      // "its caption" or "its widest figure"
    int pixels;
};
std::vector<InkOutside> labelsWithInkOutside(HWND window,
                                             std::span<const windows::ControlSpec> table);
void PrintTo(const InkOutside& ink, std::ostream* out);

} // namespace tests::win32
