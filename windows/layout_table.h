#pragma once

// A window's controls as one table of rows: name, kind, caption, twips rectangle and the few
// properties a row may set. Both windows are described this way, and both front-ends (Qt in
// qt/, Win32 in win32/) build their widgets from the same rows, so a caption, a rectangle or
// a tab position is written down once, here, for both.

#include "reader/colour_table.h"
#include "runtime/error.h"
#include "twips.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace windows {

enum class ControlKind {
    Label,   // text that wraps at word boundaries inside its rectangle
    Button,  // a push button
    Option,  // a radio button whose mark the window sets from the reader's model
    Line,    // a one-pixel line from (left, top) to (left + width, top + height)
    Picture, // a picture at the top-left corner of its rectangle
};

// Captions that belong together are drawn at one size, the largest at which all of them
// fit (windows/caption_fit.h); the band headings also break into as many lines each. The
// figures of the results share theirs with the unit letters beside them.
enum class FitGroup { None, BandHeadings, ResultCaptions, RangeCaptions, Figures, OhmSigns };

struct ControlSpec {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    std::string_view caption{};
    TwipsRect rect{};
    bool rightAligned = false;
    bool visibleAtStart = true;
    std::string_view toolTip{};
    // What an accessibility client reads besides the name. The name is the caption without
    // its access-key mark, or accessibleName where the caption is a sign that reads badly
    // aloud.
    std::string_view description{};
    std::string_view accessibleName{};
    // 0 for the window's font; the ohm signs and the About dialog's title have a size of
    // their own.
    double pointSize = 0;
    bool bold = false;
    // A line's colour; none is the window's text colour, the default line colour.
    std::optional<reader::Rgb> lineColour{};
    // For a result label, the widest text a reading puts there: the label must fit it.
    std::string_view widest{};
    FitGroup fitGroup = FitGroup::None;
};

// How a control is as its window opens, before anything is drawn into it.
struct ControlStart {
    bool visible = true;
    bool enabled = true;
    friend bool operator==(const ControlStart&, const ControlStart&) = default;
};

// A row as its table has it: shown or not, and enabled.
constexpr ControlStart tableStart(const ControlSpec& control) {
    return {control.visibleAtStart, true};
}

// A name that no row has is a fault of the program, not of the user: it throws.
class NoSuchControl : public runtime::Error {
public:
    explicit NoSuchControl(std::string_view name)
        : runtime::Error("no control named \"" + std::string(name) + "\"") {}
};

// The index of the row called name; throws NoSuchControl when there is none.
std::size_t rowOf(std::span<const ControlSpec> table, std::string_view name);

// The pixel rectangle of a row. A line covers the pixels from its start to its end point,
// both included, so a vertical one is one pixel wide.
PixelRect pixelRect(const ControlSpec& control, double dpiX, double dpiY);

// The caption as a screen reader should say it: buttons and options take "&" as the mark of
// their access key ("&Información..." is Alt+I), which is not part of the name, and "&&" as
// an ampersand of the text. Labels show their captions as they stand.
std::string spokenCaption(const ControlSpec& control);

// The name an accessibility client reads for the row: accessibleName where the table gives
// one, else the spoken caption; empty for a result label, which is named by the figure it
// shows now.
std::string accessibleNameOf(const ControlSpec& control);

} // namespace windows
