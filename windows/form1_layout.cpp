/*
 * Describes one window's controls as constant data, so front-ends read rows instead of holding
 * positions of their own. Small builder functions turn a name, text and rectangle into a row, and
 * the hand-written fixed rows are made with them. A second table, computed at compile time, copies
 * those rows and appends one row per option, placed by band and level and described by its band's
 * heading. Static assertions tie the row numbers published in the header to the names in the
 * table, so an inserted or moved row stops the build instead of redirecting a caller.
 */
#include "form1_layout.h"

#include <algorithm>
#include <array>

namespace windows::form1 {

namespace {

using reader::Band;
using reader::kOptionCount;
using reader::OptionId;

// Fields not named here keep their defaults: visible, left-aligned, the window's font size and no
// fit group. A label made directly with this, such as Label13, is therefore fitted on its own.
constexpr ControlSpec label(std::string_view name, std::string_view caption, TwipsRect rect) {
    return {.name = name, .kind = ControlKind::Label, .caption = caption, .rect = rect};
}

// Takes the row by value and returns the changed copy, so the builders can be nested inside one
// constant expression.
constexpr ControlSpec inGroup(ControlSpec control, FitGroup group) {
    control.fitGroup = group;
    return control;
}

// The caption does double duty: headingOf hands the same text to the options of the band as their
// description, so rewording a heading changes both.
constexpr ControlSpec heading(std::string_view name, std::string_view caption, TwipsRect rect) {
    return inGroup(label(name, caption, rect), FitGroup::BandHeadings);
}

constexpr ControlSpec caption(std::string_view name, std::string_view text, TwipsRect rect) {
    return inGroup(label(name, text, rect), FitGroup::ResultCaptions);
}

// A group apart from ResultCaptions, so a long caption in one group does not shrink the captions
// of the other.
constexpr ControlSpec rangeCaption(std::string_view name, std::string_view text, TwipsRect rect) {
    return inGroup(label(name, text, rect), FitGroup::RangeCaptions);
}

// A unit is drawn at the size of its figure, so that "15 k" reads as one quantity and not as
// a figure with a superscript: it is in the figures' group, and top-aligned as they are on
// the same top, so it stands on their baseline.
constexpr ControlSpec unit(std::string_view name, std::string_view letter, TwipsRect rect) {
    return inGroup(label(name, letter, rect), FitGroup::Figures);
}

// "k" and "M" are prefixes of the ohm sign after them: right-aligned, they end a little short
// of the sign, so that the two read as one unit without touching.
constexpr ControlSpec prefix(std::string_view name, std::string_view letter, TwipsRect rect) {
    ControlSpec control = unit(name, letter, rect);
    control.rightAligned = true;
    return control;
}

// The "k" and "M" of a limit occupy the same rectangle, for example left 6990, top 3600 for the
// maximum. Both start hidden because showing the two at once would draw one over the other.
constexpr ControlSpec hiddenPrefix(std::string_view name, std::string_view letter, TwipsRect rect) {
    ControlSpec control = prefix(name, letter, rect);
    control.visibleAtStart = false;
    return control;
}

// A result has no caption of its own and starts empty, so its fit is judged by the widest text
// instead. The range rows show how such a text arises: 990 plus 5 % is 1039.5, and 990 minus 5 %
// is 940.5.
constexpr ControlSpec result(std::string_view name, TwipsRect rect, std::string_view what,
                             std::string_view widest) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .rightAligned = true,
            .description = what,
            .widest = widest,
            .fitGroup = FitGroup::Figures};
}

constexpr ControlSpec ohmSign(std::string_view name, TwipsRect rect) {
    ControlSpec control = label(name, kOhmSign, rect);
    control.accessibleName = "ohmios";
    control.pointSize = kOhmPointSize;
    // Replaces the None left by label(), so the signs are sized among themselves and not with the
    // figures they follow.
    control.fitGroup = FitGroup::OhmSigns;
    return control;
}

// Takes two end points but stores an origin and an extent. Line1, from (5040, 0) to (5040, 5880),
// becomes width 0 and height 5880; the zero width is intended, since pixelRect counts both end
// points.
constexpr ControlSpec line(std::string_view name, int x1, int y1, int x2, int y2) {
    return {.name = name, .kind = ControlKind::Line, .rect = {x1, y1, x2 - x1, y2 - y1}};
}

constexpr ControlSpec button(std::string_view name, std::string_view caption, TwipsRect rect,
                             std::string_view toolTip = {}) {
    return {.name = name,
            .kind = ControlKind::Button,
            .caption = caption,
            .rect = rect,
            .toolTip = toolTip};
}

// The units are drawn at their figures' size. A prefix fills the gap from its figure's right
// edge (6975) to its sign (7200), from 6990 to 7170, ending 30 twips (2 pixels at 96 DPI)
// short of the sign; "%", last on its row, starts under the signs and reaches to the right.
// clang-format off
constexpr auto kFixedControls = std::to_array<ControlSpec>({
    //  row                   caption                                           left   top  width height
    heading("Label1",       "1a. Franja (valor 1)",                           {240,   120,  735,  375}),
    heading("Label2",       "2a. Franja (valor 2)",                           {1440,  120,  735,  495}),
    heading("Label3",       "3a. Franja (multiplicador)",                     {2520,  120,  975,  375}),
    heading("Label4",       "4a. Franja (tolerancia)",                        {3840,  120,  855,  495}),
    caption("Label5",       "Resultados:",                                    {5880,  120,  975,  255}),
    caption("Label11",      "Lectura directa:",                               {5160,  600, 1215,  255}),
    result("Labeld",                                                          {6360,  600,  735,  255}, "Lectura directa en ohmios", "99000000"),
    ohmSign("Label6",                                                         {7200,  600,  135,  255}),
    caption("Label12",      "Multiplo requerido:",                            {5160, 1080, 1455,  255}),
    result("ko",                                                              {6600,  960,  375,  255}, "Multiplo requerido en kiloohmios", "990"),
    prefix("Label9",        "k",                                              {6990,  960,  180,  255}),
    ohmSign("Label8",                                                         {7200,  960,  135,  255}),
    result("mo",                                                              {6720, 1320,  255,  255}, "Multiplo requerido en megaohmios", "9.9"),
    prefix("Label10",       "M",                                              {6990, 1320,  180,  255}),
    ohmSign("Label7",                                                         {7200, 1320,  135,  255}),
    caption("Label22",      "Tolerancia:",                                    {5160, 1920,  855,  255}),
    result("tol",                                                             {6600, 1920,  495,  255}, "Tolerancia en por ciento", "10"),
    unit("Label24",         "%",                                              {7200, 1920,  255,  255}),
    label("Label13",        "Rangos de valores de acuerdo a la tolerancia:",  {5520, 2640, 1815,  495}),
    rangeCaption("Label14", "Maximo:",                                        {5280, 3600,  735,  255}),
    result("max",                                                             {6360, 3600,  615,  255}, "Maximo del rango de valores", "1039.5"),
    hiddenPrefix("Label18", "k",                                              {6990, 3600,  180,  255}),
    hiddenPrefix("Label21", "M",                                              {6990, 3600,  180,  255}),
    ohmSign("Label16",                                                        {7200, 3600,  135,  255}),
    rangeCaption("Label15", "Minimo:",                                        {5280, 4320,  615,  255}),
    result("min",                                                             {6360, 4320,  615,  255}, "Minimo del rango de valores", "940.5"),
    hiddenPrefix("Label19", "k",                                              {6990, 4320,  180,  255}),
    hiddenPrefix("Label20", "M",                                              {6990, 4320,  180,  255}),
    ohmSign("Label17",                                                        {7200, 4320,  135,  255}),
    //    name     from           to
    line("Line1", 5040,    0,    5040, 5880),
    line("Line2", 5040, 2400,    7560, 2400),
    //      name        caption      left   top  width height  tooltip
    button("Command1", "Salir",     {5160, 4920,  615,  495}),
    button("otra",     "Otra vez!", {5880, 4920,  975,  495}),
    button("acercade", "?",         {6960, 4920,  495,  495}, "Acerca de"),
});
// clang-format on

static_assert(kFixedControls.size() == kFirstOptionRow, "the options follow the last fixed row");
static_assert(kFixedControls[kCommand1Row].name == kCommand1Name);
static_assert(kFixedControls[kOtraRow].name == kOtraName);
static_assert(kFixedControls[kAcercadeRow].name == kAcercadeName);
// Compares names at compile time, because the rows are bare numbers that any insertion above them
// would shift.
static_assert(
    [] {
        for (std::size_t i = 0; i < kResultRows.size(); ++i)
            if (kFixedControls[kResultRows[i]].name != reader::kResultLabelNames[i])
                return false;
        // The unit rows are not in table order: 21, 26, 22, 27 are the "k" of the maximum, the "k"
        // of the minimum, then the "M" of each.
        for (std::size_t i = 0; i < kUnitRows.size(); ++i)
            if (kFixedControls[kUnitRows[i]].name != reader::kUnitLabelNames[i])
                return false;
        return true;
    }(),
    "kResultRows and kUnitRows name the rows of their labels");

// Indexed by the numeric value of Band, so the order must follow that enumeration. Columns are
// 1200 twips apart and 975 wide, and the last ends at 4695, left of the dividing line at 5040.
constexpr std::array<int, 4> kBandLeft{120, 1320, 2520, 3720};
constexpr int kOptionWidth = 975;
constexpr int kOptionHeight = 495;
// The grid's levels, from black's (level 0) at the top to white's (9) at the bottom; a
// "row" is always a row of the table.
constexpr int kFirstLevelTop = 720;
// Level 9 starts at 720 + 9 * 480 = 5040 and ends at 5535, within the client height of 5895. A
// pitch or height change has to keep that sum inside the window.
constexpr int kLevelPitch = 480;

// The options without a digit of their own take the level of the colour beside them.
struct LevelException {
    std::string_view name;
    int level;
};
constexpr std::array<LevelException, 3> kLevelExceptions{{
    {"dorado1", 7}, // violet's level
    {"oro2", 6},    // blue's level
    {"plata2", 7},  // violet's level
}};

constexpr int levelOf(OptionId id) {
    // Exceptions are matched by option name, not by colour, and are tried first because these
    // options have no digit to fall back on.
    for (const LevelException& exception : kLevelExceptions) {
        if (exception.name == reader::kOptions[id].name)
            return exception.level;
    }
    // Requires a digit. The table below evaluates this for every option at compile time, so a new
    // option with neither a digit nor an exception fails to build.
    return *reader::colourOf(id).digit;
}

// An option with digit 4 in the second column gets left 1320 and top 720 + 4 * 480 = 2640.
constexpr TwipsRect gridRect(OptionId id) {
    return {kBandLeft[static_cast<std::size_t>(reader::kOptions[id].band)],
            kFirstLevelTop + kLevelPitch * levelOf(id), kOptionWidth, kOptionHeight};
}

// In Band's order, like kBandLeft; the two arrays must change together.
constexpr std::array<std::string_view, 4> kBandHeadingNames{"Label1", "Label2", "Label3", "Label4"};

constexpr std::string_view headingOf(Band band) {
    const std::string_view name = kBandHeadingNames[static_cast<std::size_t>(band)];
    for (const ControlSpec& control : kFixedControls) {
        if (control.name == name)
            return control.caption;
    }
    // Reached only when a heading name has no row; the band's options would then have an empty
    // description.
    return {};
}

// Holds 34 fixed rows and 29 options, 63 in all. The fixed rows must come first, since rowOfOption
// and optionOfRow convert by adding or subtracting kFirstOptionRow.
constexpr auto kAllControls = [] {
    std::array<ControlSpec, kFirstOptionRow + kOptionCount> all{};
    std::copy(kFixedControls.begin(), kFixedControls.end(), all.begin());
    for (OptionId id = 0; id < kOptionCount; ++id) {
        all[rowOfOption(id)] = {.name = reader::kOptions[id].name,
                                .kind = ControlKind::Option,
                                .caption = reader::colourOf(id).caption,
                                .rect = gridRect(id),
                                .description = headingOf(reader::kOptions[id].band)};
    }
    return all;
}();

// Names the 29 options and 3 buttons once each, in an order independent of the table's. Entries
// must match row names exactly, and the array size has to follow any control added or removed, as
// a missing entry would leave an empty name at the end.
constexpr std::array<std::string_view, 32> kTabOrder{
    "violeta1", "azul1",     "verde1",   "amarillo1", "naranja1", "rojo1",    "cafe1",
    "otra",     "acercade",  "Command1", "oro2",      "blanco1",  "blanco2",  "naranja3",
    "plata2",   "amarillo3", "verde3",   "gris1",     "dorado1",  "cafe3",    "negro3",
    "rojo3",    "azul3",     "verde2",   "gris2",     "negro2",   "violeta2", "cafe2",
    "azul2",    "amarillo2", "naranja2", "rojo2"};

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const ControlSpec> controls() {
    return kAllControls;
}

// Uses the function that filled the table, so the result equals the rect of the option's row. The
// id must be below kOptionCount, as it indexes the option table directly.
TwipsRect optionRect(OptionId id) {
    return gridRect(id);
}

std::span<const std::string_view> tabOrder() {
    return kTabOrder;
}

} // namespace windows::form1
