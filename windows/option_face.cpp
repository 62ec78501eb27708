/*
 * Works out the colours an option is drawn in. faceOf takes the table's colours from offeredFace
 * and dims the caption when the option is disabled and isChosen does not single it out.
 * inHighContrast then reworks such a face, relying on the waiting flag faceOf left in it. Nothing
 * here keeps state.
 */
#include "option_face.h"

#include <algorithm>
#include <cmath>

namespace windows::form1 {

namespace {

constexpr reader::Rgb kDefaultText{0, 0, 0};

// The relative luminance of WCAG 2: each sRGB channel made linear, then weighted.
double luminance(reader::Rgb colour) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

} // namespace

OptionFace offeredFace(reader::OptionId id) {
    const reader::Colour& colour = reader::colourOf(id);
    return {colour.background, colour.text.value_or(kDefaultText)};
}

bool isChosen(const reader::ControlModel& model, reader::OptionId id) {
    const reader::OptionState& state = model.option(id);
    if (!state.visible || state.enabled)
        return false;
    const reader::Band band = reader::kOptions[id].band;
    // One other visible option in the band settles it, enabled or not: a disabled option among
    // visible neighbours is waiting, not chosen.
    for (reader::OptionId other = 0; other < reader::kOptionCount; ++other) {
        if (other != id && reader::kOptions[other].band == band && model.option(other).visible)
            return false;
    }
    return true;
}

OptionFace faceOf(const reader::ControlModel& model, reader::OptionId id) {
    OptionFace face = offeredFace(id);
    if (!model.option(id).enabled && !isChosen(model, id)) {
        face.caption = dimmed(face.caption, face.swatch);
        face.waiting = true;
    }
    return face;
}

OptionFace inHighContrast(OptionFace face, const HighContrastScheme& scheme) {
    if (face.waiting) {
        face.caption = contrastRatio(scheme.unavailableText, scheme.window) >= kReadableContrast
                           ? scheme.unavailableText
                           : scheme.windowText;
        face.plate = scheme.window;
        return face;
    }
    constexpr reader::Rgb black{0, 0, 0};
    constexpr reader::Rgb white{255, 255, 255};
    // A tie goes to black. On a mid grey of 128 black reaches about 5.3:1 and white about 4:1, so
    // black is taken.
    face.caption =
        contrastRatio(black, face.swatch) >= contrastRatio(white, face.swatch) ? black : white;
    return face;
}

reader::Rgb dimmed(reader::Rgb text, reader::Rgb swatch) {
    const auto mix = [](int from, int to) {
        // Integer division drops any fraction. Black text on a 255 channel gives 510 / 5 = 102,
        // white text on a 0 channel 765 / 5 = 153.
        return static_cast<std::uint8_t>((3 * from + 2 * to) / 5);
    };
    return {mix(text.red, swatch.red), mix(text.green, swatch.green), mix(text.blue, swatch.blue)};
}

double contrastRatio(reader::Rgb first, reader::Rgb second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter: equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool needsEdge(reader::Rgb swatch, reader::Rgb window) {
    return contrastRatio(swatch, window) < kEdgeBelowContrast;
}

} // namespace windows::form1
