#pragma once

// The colour-code reader: the reading variables and the control model of the main window,
// and the handlers that every click on an option runs. click() is the one way in: it runs the
// band handler of the option clicked and says what came of it; reset() is "Otra vez!".
// The reader shows nothing itself: for a rejected value the window draws the results, shows
// kRejectedPrompt over them and calls reset() once the user has closed the box.

#include "control_model.h"
#include "runtime/variant.h"

#include <string_view>

namespace reader {

// The seven variables of a reading, with the kinds the handlers give them.
struct ReadingVariables {
    runtime::Variant valor1;  // band-1 digit, 16-bit integer
    runtime::Variant valor2;  // band-2 digit, 16-bit integer
    runtime::Variant ceros;   // the multiplier's zeros
    runtime::Variant lectura; // the direct reading: digit text, or a double for gold
    runtime::Variant largo;   // characters in the text of lectura, 32-bit integer
    runtime::Variant maximo;  // upper limit, a double
    double minimo = 0;        // lower limit
};

inline constexpr std::string_view kRejectedPrompt =
    "Valor de resistencia no comercial intentelo de nuevo.";
inline constexpr std::string_view kRejectedTitle =
    "Error del usuario (ya que el programador es muy bueno...)";

enum class ClickOutcome {
    // An option that does not exist, or one that is hidden or disabled: nothing changed. A window
    // never delivers such a click, and the model must stay sound if one arrives.
    Ignored,
    Taken,
    // The reading is complete but its two digits are not in E12. The results stand in the
    // model until the caller has shown kRejectedPrompt and calls reset().
    Rejected,
};

class ColourCodeReader {
public:
    ClickOutcome click(OptionId option);
    // Back to band 1; what the "Otra vez!" button does.
    void reset();

    const ControlModel& model() const { return m_model; }
    const ReadingVariables& variables() const { return m_vars; }

private:
    // Bands 1 and 2: the digit goes into valor1 or valor2.
    void onDigit(OptionId option);
    void onBand3Digits(OptionId option);
    void onGoldMultiplier(OptionId option);
    ClickOutcome onTolerance(OptionId option);

    // In band order: the chosen option stays, disabled; the others of its band are hidden.
    void keepOnly(Band band, OptionId chosen);
    // The band after this one is enabled; band is never the last.
    void offerNextBand(Band band);
    void setBand(Band band, bool visible, bool enabled);
    void showRange(double scaled, double factor);

    ControlModel m_model;
    ReadingVariables m_vars;
};

} // namespace reader
