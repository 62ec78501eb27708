#pragma once

// What Form1 does, written once for both front-ends. The controller owns the reader and the
// faces its options are painted in; a front-end implements View (draw an option, a new face,
// a result, a unit; paint now; show a box; move the focus; close; open frmAbout) and hands
// every click, arrow key and close request to the controller by its row of form1::controls().
// Nothing a front-end does decides anything.
//
// One click runs to completion: the reader takes it, the model is drawn, and a rejected
// value's box is shown over the drawn panel; once the user has closed the box the reading
// starts over and is drawn again, and the focus follows the reading. While any box of the
// program is open, no click, and no close, runs.

#include "option_face.h"
#include "reader/colour_code_reader.h"
#include "windows/layout_table.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace windows::form1 {

class View {
public:
    virtual ~View() = default;

    // Drawing the model: a view sets these on its controls without taking what that setting
    // reports as a user's action, and without moving the keyboard focus: an option taken off
    // offer lets the focus go (to no control) rather than hand it to a neighbour, since where
    // it goes is the controller's to say (focusRow).
    virtual void drawOption(reader::OptionId id, const reader::OptionState& state) = 0;
    // Only when the option's face changes: its swatch and its caption's colour (option_face.h).
    // The view paints the option in the controller's face(id), which is this one from now on.
    virtual void drawFace(reader::OptionId id) = 0;
    virtual void drawResult(reader::ResultLabel label, const std::string& caption) = 0;
    virtual void drawUnit(reader::UnitLabel label, bool visible) = 0;
    // What has been drawn is on the screen when this returns, not when the loop gets to it.
    virtual void paintNow() = 0;

    // Modal: returns once the user has closed the box. While it is open every window of the
    // program is blocked, and the box stays in front of them. closing runs as the user closes
    // it (OK, Return, Esc or its close box), before it is gone and the window behind it takes
    // the keyboard back, so that what it draws is what the window then shows; a view that
    // cannot tell leaves it to the controller, which runs it once the box has returned.
    virtual void showMessageBox(std::string_view prompt, std::string_view title,
                                const std::function<void()>& closing) = 0;

    // The row of Form1's control that has the keyboard focus, if one of them has it.
    virtual std::optional<std::size_t> focusedRow() const = 0;
    // byKeyboard: the user moved it (an arrow key), so the view shows it as keyboard focus.
    virtual void focusRow(std::size_t row, bool byKeyboard) = 0;
    // What a screen reader reads as the description of the control of this row, in place of
    // its table row's; empty gives the row's own back.
    virtual void describeRow(std::size_t row, std::string_view description) = 0;

    // Unloads Form1; the program ends when no window is left.
    virtual void closeWindow() = 0;
    // Loads frmAbout beside Form1, or brings back the one already open.
    virtual void openAbout() = 0;
};

// How the control of a row is as Form1 opens: an option as the reader's model starts it, every
// other row as the table has it. A view that makes its controls so has nothing left to change
// when start() draws the model.
ControlStart startOf(std::size_t row);

class Controller {
public:
    explicit Controller(View& view);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Draws the model as the window is created and puts the focus on the first control on
    // offer, which selects nothing.
    void start();

    // How a click meets the keyboard focus: a pointer's click on an option gives the option
    // the focus, as a press of the system's own button does; a key's, an accessibility
    // client's or a button's leaves the focus where it is.
    enum class ClickFocus { Stays, Taken };
    // A click on the control of this row: an option, "Otra vez!", "Salir" or "?". Any other
    // row, a hidden or disabled option, and every click while a box is open are Ignored. A
    // click that takes the focus moves it once, straight to where the reading goes on: the
    // view gives the option no focus of its own for it.
    reader::ClickOutcome clicked(std::size_t row, ClickFocus focus = ClickFocus::Stays);
    // An arrow key on the option of this row: the focus steps along the band on offer.
    void arrowKey(std::size_t row, bool forward);
    // Whether the window may close now (its close box, Alt+F4): not while a box is open,
    // since the box runs inside the window's own code.
    bool mayClose() const;

    const reader::ColourCodeReader& colourCodeReader() const { return m_reader; }
    // The face option id is painted in now: from the window's creation, the face the model
    // starts it in; then the one the view was last told of (drawFace).
    const OptionFace& face(reader::OptionId id) const { return m_faces[id]; }

private:
    reader::ClickOutcome optionClicked(reader::OptionId option, ClickFocus focus);
    // Shows the rejected value's box over the results, and starts the reading over as it
    // closes, the focus where the reading goes on.
    void rejectValue(std::optional<std::size_t> focusedBefore);
    void drawModel();
    enum class Options { All, OnOffer, OffOffer };
    void drawOptions(Options which);
    // The result and unit labels.
    void drawLabels();
    // The option of the focused row, if the model has just taken it off offer.
    std::optional<reader::OptionId> optionLosingFocus(std::optional<std::size_t> focused) const;
    // Draws the model after a click; when the click took the focused option off offer, the
    // focus follows the reading, moved before that option is drawn.
    void drawFollowingFocus(std::optional<std::size_t> focusedBefore);
    // While a reading stands, the control the focus goes to first describes it
    // (spoken_reading.h); once it is gone, that control describes what its row says again.
    void describeReading();

    // The row describing the reading now, if one is.
    std::optional<std::size_t> m_describedRow;

    View& m_view;
    reader::ColourCodeReader m_reader;
    std::array<OptionFace, reader::kOptionCount> m_faces;
};

} // namespace windows::form1
