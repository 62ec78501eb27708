#pragma once

// The colour-code reader: the reading variables and the control model of the main window,
// and the handlers that every click on it runs. click() is the one way in; it looks up
// what was clicked in the colour table and runs that band's handler. A rejected value is
// reported through the MessageService the window hands in.

#include "control_model.h"
#include "runtime/message_service.h"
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
inline constexpr std::string_view kOtraName = "otra";

class ColourCodeReader {
public:
    explicit ColourCodeReader(runtime::MessageService& messages);

    // A click on an option by its name ("rojo1", "oro2", ...) or on "otra". Returns false
    // and changes nothing for an unknown name or an option that is hidden or disabled: a
    // window never delivers such a click, and the model must stay sound if one arrives.
    bool click(std::string_view name);
    bool click(OptionId option);
    // Back to band 1; what the "Otra vez!" button does.
    void reset();

    const ControlModel& model() const { return m_model; }
    const ReadingVariables& variables() const { return m_vars; }

private:
    void onBand1(OptionId option);
    void onBand2(OptionId option);
    void onBand3Digits(OptionId option);
    void onGoldMultiplier(OptionId option);
    void onTolerance(OptionId option);

    // In band order: the chosen option stays, disabled; the others of its band are hidden.
    void keepOnly(Band band, OptionId chosen);
    void setBand(Band band, bool visible, bool enabled);
    void showRange(double scaled, double factor);

    runtime::MessageService& m_messages;
    ControlModel m_model;
    ReadingVariables m_vars;
};

} // namespace reader
