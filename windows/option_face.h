#pragma once

// How a band option looks, the same in both front-ends, from the colour table and the
// reading's model:
// - its swatch in its colour, its caption in its colour's text (white on black, else black,
//   whatever colours the desktop's theme gives other text);
// - an option whose band waits its turn (shown, not yet on offer) has its caption dimmed part
//   of the way towards its swatch, readable on yellow and white where a toolkit's disabled
//   grey is not;
// - the option chosen in its band stays shown and disabled so that the colour picked can be
//   read, and its caption stays as readable as when it was on offer: that it can no longer
//   be chosen shows in its mark and to assistive technology, not in a faded caption;
// - under a high-contrast scheme every caption on offer or chosen is black or white,
//   whichever stands out more from its swatch, and a waiting one is in the scheme's colour for
//   unavailable text on a plate of the scheme's window colour: that colour is chosen to be
//   read on the window, not on a swatch (a green one on green measured 1.09:1);
// - a swatch that stands out from the window's background by less than 1.5:1 (white or
//   silver on a light grey, black on a black window) gets a 1-pixel edge in the window's text
//   colour. The window's colours are the theme's, so each front-end asks with its own.

#include "reader/colour_table.h"
#include "reader/control_model.h"

#include <optional>

namespace windows::form1 {

struct OptionFace {
    reader::Rgb swatch;
    reader::Rgb caption;
    // Its band waits its turn: shown, not yet on offer, its caption dimmed.
    bool waiting = false;
    // A colour to fill behind the caption's letters, where the swatch would not carry them.
    std::optional<reader::Rgb> plate{};
    friend bool operator==(const OptionFace&, const OptionFace&) = default;
};

// The option's colours as the table gives them, on offer.
OptionFace offeredFace(reader::OptionId id);
// The option as the model has it now.
OptionFace faceOf(const reader::ControlModel& model, reader::OptionId id);

// The scheme's colours a high-contrast face is drawn in.
struct HighContrastScheme {
    reader::Rgb unavailableText; // COLOR_GRAYTEXT
    reader::Rgb window;          // COLOR_WINDOW
    reader::Rgb windowText;      // COLOR_WINDOWTEXT
};

// The face as a high-contrast scheme shows it: the caption black or white, whichever stands
// out more from the swatch. A waiting option's caption is the scheme's own colour for text
// that cannot be used, on a plate of its window colour, so that the column on offer stands
// apart as it does when dimmed; should that colour not reach kReadableContrast on the
// window, the caption is the window's text colour, and the plate alone tells it apart.
OptionFace inHighContrast(OptionFace face, const HighContrastScheme& scheme);

// The least contrast of text to what is behind it that reads (WCAG 2, AA).
inline constexpr double kReadableContrast = 4.5;

// The one option left shown in its band once that band is read.
bool isChosen(const reader::ControlModel& model, reader::OptionId id);

// A caption dimmed two fifths of the way from its text towards its swatch.
reader::Rgb dimmed(reader::Rgb text, reader::Rgb swatch);

// The contrast ratio of two colours, 1 to 21, as WCAG 2 defines it.
double contrastRatio(reader::Rgb first, reader::Rgb second);
inline constexpr double kEdgeBelowContrast = 1.5;
// Whether a swatch needs its edge on a window of this background.
bool needsEdge(reader::Rgb swatch, reader::Rgb window);

} // namespace windows::form1
