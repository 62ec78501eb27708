/*
 * Turns four clicks, one per colour band, into a resistance reading with its tolerance limits.
 * click() ignores options that are hidden or disabled and dispatches the rest by band. The digit
 * and multiplier handlers store their part in m_vars and enable the next band; the tolerance
 * handler then works out the results from lectura and writes them into m_model as captions. The
 * flags in m_model alone enforce the band order, so no handler checks that the earlier bands were
 * filled. reset() empties the reading and reopens band 1.
 */
#include "colour_code_reader.h"

#include <algorithm>
#include <cassert>

namespace reader {

using runtime::Variant;

namespace {

Variant zerosOf(const Multiplier& multiplier) {
    if (multiplier.zerosKind == Multiplier::Zeros::Int16Zero)
        return Variant::fromInt16(0);
    return Variant::fromText(std::string(multiplier.zerosText));
}

} // namespace

ClickOutcome ColourCodeReader::click(OptionId option) {
    if (option >= kOptionCount)
        return ClickOutcome::Ignored;
    const OptionState& state = m_model.option(option);
    if (!state.visible || !state.enabled)
        return ClickOutcome::Ignored;

    switch (kOptions[option].band) {
    case Band::One:
    case Band::Two:
        onDigit(option);
        break;
    case Band::Three:
        if (colourOf(option).multiplier->zerosKind == Multiplier::Zeros::None)
            onGoldMultiplier(option);
        else
            onBand3Digits(option);
        break;
    case Band::Four:
        return onTolerance(option);
    }
    return ClickOutcome::Taken;
}

void ColourCodeReader::onDigit(OptionId option) {
    const Band band = kOptions[option].band;
    Variant& digit = band == Band::One ? m_vars.valor1 : m_vars.valor2;
    // Every row of bands 1 and 2 points at a colour with a digit, so the optional is never empty
    // here.
    digit = Variant::fromInt16(*colourOf(option).digit);
    keepOnly(band, option);
    offerNextBand(band);
    m_model.select(option);
}

void ColourCodeReader::onBand3Digits(OptionId option) {
    m_vars.ceros = zerosOf(*colourOf(option).multiplier);
    // Digits 4 and 7 with red give "4700"; with brown, the integer 0 joins as "0" and gives "470".
    m_vars.lectura = concat(concat(m_vars.valor1, m_vars.valor2), m_vars.ceros);
    keepOnly(Band::Three, option);
    offerNextBand(Band::Three);
    m_model.select(option);
}

void ColourCodeReader::onGoldMultiplier(OptionId option) {
    // The two digits read as one number, times 0.1: a double, not digit text.
    const double factor = colourOf(option).multiplier->factor;
    // Digits 4 and 7 give 47 * 0.1 = 4.7.
    m_vars.lectura = Variant::fromDouble(factor) * concat(m_vars.valor1, m_vars.valor2);
    offerNextBand(Band::Three);
    keepOnly(Band::Three, option);
    m_model.select(option);
}

ClickOutcome ColourCodeReader::onTolerance(OptionId option) {
    const Tolerance& tolerance = *colourOf(option).tolerance;
    const Variant factor = Variant::fromDouble(tolerance.factor);

    m_model.setCaption(ResultLabel::Labeld, m_vars.lectura.text());
    m_vars.largo = Variant::fromInt32(m_vars.lectura.length());

    // The length picks the scale: "4700" has 4 characters and puts 4.7 in ko, "47000000" has 8 and
    // puts 47 in mo, and "470" fills neither. The two ranges exclude each other, so at most one of
    // these captions is non-empty below.
    if (m_vars.largo >= 4 && m_vars.largo <= 6) {
        m_model.setCaption(ResultLabel::mo, {});
        m_model.setCaption(ResultLabel::ko, (m_vars.lectura / Variant::fromInt32(1000)).text());
        m_model.setUnitVisible(UnitLabel::Label18, true);
        m_model.setUnitVisible(UnitLabel::Label19, true);
    } else {
        m_model.setCaption(ResultLabel::ko, {});
    }
    if (m_vars.largo >= 7) {
        m_model.setCaption(ResultLabel::mo, (m_vars.lectura / Variant::fromInt32(1000000)).text());
        m_model.setCaption(ResultLabel::ko, {});
        m_model.setUnitVisible(UnitLabel::Label21, true);
        m_model.setUnitVisible(UnitLabel::Label20, true);
    } else {
        m_model.setCaption(ResultLabel::mo, {});
    }

    // A scaled reading's range comes from the figure as its label shows it.
    const std::string& mega = m_model.caption(ResultLabel::mo);
    const std::string& kilo = m_model.caption(ResultLabel::ko);
    if (!mega.empty())
        showRange(Variant::fromText(mega).number(), tolerance.factor);
    if (!kilo.empty())
        showRange(Variant::fromText(kilo).number(), tolerance.factor);
    // An unscaled reading takes its range from lectura itself: 470 at 5% gives 493.5 and 446.5.
    if (mega.empty() && kilo.empty()) {
        m_vars.maximo = m_vars.lectura + factor * m_vars.lectura;
        m_vars.minimo = (m_vars.lectura - factor * m_vars.lectura).number();
    }

    m_model.setCaption(ResultLabel::max, m_vars.maximo.text());
    m_model.setCaption(ResultLabel::min, Variant::fromDouble(m_vars.minimo).text());
    m_model.setCaption(ResultLabel::tol, std::string(tolerance.caption));

    keepOnly(Band::Four, option);
    m_model.select(option);

    // Judged on the two digits alone, so the multiplier plays no part: 47 is accepted whatever its
    // zeros, 46 is rejected.
    const Variant digits = concat(m_vars.valor1, m_vars.valor2);
    const bool preferred = std::any_of(kE12.begin(), kE12.end(),
                                       [&digits](std::int32_t e12) { return digits == e12; });
    // The results stay written, so the window shows its box over a filled panel.
    return preferred ? ClickOutcome::Taken : ClickOutcome::Rejected;
}

// For 4.7 at 0.05 the limits are 4.935 and 4.465, on the same scale as the label's figure.
void ColourCodeReader::showRange(double scaled, double factor) {
    m_vars.maximo = Variant::fromDouble(scaled + scaled * factor);
    m_vars.minimo = scaled - scaled * factor;
}

// largo, maximo and minimo keep their old values; onTolerance assigns all three before it reads
// them.
void ColourCodeReader::reset() {
    m_vars.valor1 = Variant::fromText({});
    m_vars.valor2 = Variant::fromText({});
    m_vars.ceros = Variant::fromText({});
    m_vars.lectura = Variant::fromText({});
    for (const auto label : {ResultLabel::mo, ResultLabel::ko, ResultLabel::Labeld,
                             ResultLabel::max, ResultLabel::min, ResultLabel::tol})
        m_model.setCaption(label, {});
    for (const auto unit :
         {UnitLabel::Label18, UnitLabel::Label19, UnitLabel::Label21, UnitLabel::Label20})
        m_model.setUnitVisible(unit, false);
    // Only band 1 can be clicked now; the others are visible but wait for offerNextBand().
    setBand(Band::One, true, true);
    setBand(Band::Two, true, false);
    setBand(Band::Three, true, false);
    setBand(Band::Four, true, false);
}

// Leaves nothing clickable in the band: click() ignores the chosen option as disabled and the rest
// as hidden, so a choice stands until reset().
void ColourCodeReader::keepOnly(Band band, OptionId chosen) {
    for (OptionId id = firstOption(band); id < endOption(band); ++id) {
        if (id == chosen) {
            m_model.setEnabled(id, false);
        } else {
            m_model.setVisible(id, false);
        }
    }
}

void ColourCodeReader::offerNextBand(Band band) {
    // The tolerance is the last band: a reading is complete there, nothing comes after it.
    assert(band != Band::Four);
    // Relies on the Band enumerators being consecutive and in reading order.
    const auto next = static_cast<Band>(static_cast<int>(band) + 1);
    for (OptionId id = firstOption(next); id < endOption(next); ++id)
        m_model.setEnabled(id, true);
}

void ColourCodeReader::setBand(Band band, bool visible, bool enabled) {
    for (OptionId id = firstOption(band); id < endOption(band); ++id) {
        m_model.setVisible(id, visible);
        m_model.setEnabled(id, enabled);
    }
}

} // namespace reader
