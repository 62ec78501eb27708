/*
 * Each click goes to the model and to the window, and the model's outcome decides what to wait
 * for: an unchanged form, a redrawn one, or one with a box over it. Agreement means that
 * drawnDifferences returns an empty list. After a rejected click the model is reset only in
 * closeRejectedBox, so that call has to come before the next click.
 */
#include "driven_form1.h"

#include "control_windows.h"
#include "form1_differences.h"
#include "message_box_view.h"
#include "support/click_by_name.h"
#include "wait_until.h"

namespace tests::win32 {

testing::AssertionResult DrivenForm1::click(std::string_view name) {
    const HWND control = form1Control(window(), name);
    // Checked before the model takes the click, so a name without a window leaves the model and
    // m_lastOutcome as they were.
    if (control == nullptr)
        return testing::AssertionFailure() << "Form1 has no window for " << name;
    m_lastOutcome = tests::clickByName(m_oracle, name);
    ::PostMessageW(control, BM_CLICK, 0, 0);
    switch (m_lastOutcome) {
    case reader::ClickOutcome::Ignored:
        // An ignored click gives no change to wait for: polling for agreement could succeed before
        // the program had handled it. So the program settles first, then one look decides.
        m_program.settle();
        if (!m_program.messageBoxes().empty())
            return testing::AssertionFailure() << "a box opened for " << name;
        return showsOracle() << " after " << name << ", which should change nothing";
    case reader::ClickOutcome::Taken: {
        testing::AssertionResult shown = waitForOracle();
        // Checked before the comparison is returned, so an unexpected box is reported even when
        // the form agrees.
        if (!m_program.messageBoxes().empty())
            return testing::AssertionFailure() << "a box opened for " << name;
        return shown << " after " << name;
    }
    case reader::ClickOutcome::Rejected:
        return waitForRejectedBox() << " after " << name;
    }
    return testing::AssertionFailure() << "unknown outcome";
}

testing::AssertionResult DrivenForm1::clickAll(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (testing::AssertionResult clicked = click(name); !clicked)
            return clicked;
        // This holds for the last name too, so success leaves no rejected box open.
        if (m_lastOutcome == reader::ClickOutcome::Rejected) {
            if (testing::AssertionResult closed = closeRejectedBox(); !closed)
                return closed;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult DrivenForm1::waitForRejectedBox() const {
    if (!waitUntil([this] { return !m_program.messageBoxes().empty(); }))
        return testing::AssertionFailure() << "no box for the rejected value";
    // The panel was filled before the box opened, so it must already agree.
    return showsOracle() << " behind the box";
}

testing::AssertionResult DrivenForm1::closeRejectedBox() {
    const std::vector<HWND> boxes = m_program.messageBoxes();
    // No box fails here as well as two, so front() below has an element.
    if (boxes.size() != 1)
        return testing::AssertionFailure() << boxes.size() << " boxes open, not one";
    pressOk(boxes.front());
    if (!waitUntil([this] { return m_program.messageBoxes().empty(); }))
        return testing::AssertionFailure() << "the box stayed after OK";
    // Reset only once the box is gone; a failure above leaves the model at the rejected click.
    m_oracle.reset();
    return waitForOracle() << " after the box";
}

reader::ClickOutcome DrivenForm1::clickOracleOnly(std::string_view name) {
    m_lastOutcome = tests::clickByName(m_oracle, name);
    return m_lastOutcome;
}

testing::AssertionResult DrivenForm1::waitForOracle() const {
    // Most often the program is done once it has handled what was posted, and one look
    // settles it; polling is for a program that finishes a click in steps of its own.
    m_program.settle();
    if (waitUntil([this] { return drawnDifferences(window(), m_oracle.model()).empty(); }))
        return testing::AssertionSuccess();
    // Compares afresh to name the differences, so a form that caught up after the last poll still
    // passes.
    return showsOracle();
}

testing::AssertionResult DrivenForm1::showsOracle() const {
    const std::vector<std::string> differences = drawnDifferences(window(), m_oracle.model());
    if (differences.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Form1 differs from the model: " << joined(differences);
}

} // namespace tests::win32
