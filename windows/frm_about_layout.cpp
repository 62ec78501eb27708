#include "frm_about_layout.h"

#include <array>

namespace windows::frm_about {

namespace {

constexpr ControlSpec label(std::string_view name, std::string_view caption, TwipsRect rect) {
    // Designated initializers must follow the order in which ControlSpec declares its fields;
    // those left out keep their defaults.
    return {.name = name, .kind = ControlKind::Label, .caption = caption, .rect = rect};
}

// The title stands out: bold, and larger than the window's captions.
constexpr ControlSpec title(std::string_view name, std::string_view caption, TwipsRect rect) {
    // Starting from a label keeps the kind Label, so showsCaption accepts the title too, and
    // fitting can shrink it from 1200 hundredths.
    ControlSpec control = label(name, caption, rect);
    control.pointSize = 12;
    control.bold = true;
    return control;
}

constexpr ControlSpec button(std::string_view name, std::string_view caption, TwipsRect rect,
                             std::string_view description = {}) {
    return {.name = name,
            .kind = ControlKind::Button,
            .caption = caption,
            .rect = rect,
            .description = description};
}

// What the dialog is, said with the button that has the focus as it opens: a screen reader
// announces the window and that button, and would leave the title and version to be looked
// for. Written out, as the two captions are, and checked against them below.
constexpr std::string_view kTitle = "Tindaro.";
constexpr std::string_view kVersion = "Versión 1.0.0";
constexpr std::string_view kOkDescription = "Tindaro. Versión 1.0.0";
static_assert(kOkDescription.starts_with(kTitle) && kOkDescription.ends_with(kVersion) &&
              kOkDescription.size() == kTitle.size() + 1 + kVersion.size());

// clang-format off
constexpr auto kControls = std::to_array<ControlSpec>({
    //     name              caption                                                 left   top  width height
    title("lblTitle",       kTitle,                                                 {240,   240, 3885,  480}),
    label("lblVersion",     kVersion,                                               {240,   720, 3885,  225}),
    label("lblDescription", "El uso de este programa es saber el valor de una resitencia de acuerdo a "
                            "sus colores, asi como tambien su rango de tolerancia.", {240,  1005, 3885,  690}),
    label("lblDisclaimer",  "Compruebe con un óhmetro las resistencias de precisión "
                            "o de colores desteñidos.",                             {255,  1905, 3390,  465}),
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {1800, 2400, 1245, 1200},
     .description = "Resistencia de cuatro franjas: amarillo, violeta, rojo y oro",
     .accessibleName = "Resistencia"},
    label("Label1",         "Serie E12 según IEC 60063.",                           {240,  3720, 3255,  255}),
    button("cmdOK",         "Aceptar",                                              {3840, 3345, 1245,  345}, kOkDescription),
    button("cmdSysInfo",    "&Información...",                                      {3840, 3795, 1245,  345}),
    //     name    from         to
    // A mid grey, not the window's text colour.
    {.name = "Line1", .kind = ControlKind::Line, .rect = {120, 1800, 5070 - 120, 0},
     .lineColour = reader::Rgb{128, 128, 128}},
});
// clang-format on

static_assert(kControls[kOkRow].name == kOkName);
static_assert(kControls[kSysInfoRow].name == kSysInfoName);

constexpr std::array<std::string_view, 2> kTabOrder{"cmdOK", "cmdSysInfo"};

} // namespace

std::span<const ControlSpec> controls() {
    // The span views an array with static storage, so callers may keep it, and a row number means
    // the same control throughout the run.
    return kControls;
}

std::span<const std::string_view> tabOrder() {
    // These entries are tied to the table by name alone, so renaming a button there means renaming
    // it here.
    return kTabOrder;
}

} // namespace windows::frm_about
