#pragma once

// Form1 of a running tindaro.exe driven by posted clicks, beside a ColourCodeReader that
// takes the same clicks in this process: after each one, Form1 must come to show exactly
// the reader's model. Clicks are posted, not sent, since a sent click would not return
// while the handler's message box is open.

#include "reader/colour_code_reader.h"
#include "tindaro_process.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <span>
#include <string_view>

namespace tests::win32 {

class DrivenForm1 {
public:
    explicit DrivenForm1(const TindaroProcess& program) : m_program(program) {}

    // Clicks the option or "otra" called name on Form1 and in the oracle, and waits until
    // Form1 shows the oracle's model; a click the oracle ignores must change nothing. For
    // a rejected value that is the filled panel, and the box must be open over it.
    testing::AssertionResult click(std::string_view name);
    // Several clicks; each rejected value's box is closed with OK before the next click.
    testing::AssertionResult clickAll(std::span<const std::string_view> names);
    testing::AssertionResult clickAll(std::initializer_list<std::string_view> names) {
        return clickAll(std::span(names.begin(), names.size()));
    }
    // OK on the rejected value's box: the box goes, and Form1 is back at band 1.
    testing::AssertionResult closeRejectedBox();

    // For input that reaches Form1 another way (keys, the mouse): the oracle takes the click
    // alone, and the caller then waits for Form1 with waitForOracle().
    reader::ClickOutcome clickOracleOnly(std::string_view name);
    testing::AssertionResult waitForOracle() const;
    testing::AssertionResult showsOracle() const;

    reader::ClickOutcome lastOutcome() const { return m_lastOutcome; }
    const reader::ColourCodeReader& oracle() const { return m_oracle; }
    HWND window() const { return m_program.form1(); }

private:
    testing::AssertionResult waitForRejectedBox() const;

    const TindaroProcess& m_program;
    reader::ColourCodeReader m_oracle;
    reader::ClickOutcome m_lastOutcome = reader::ClickOutcome::Ignored;
};

} // namespace tests::win32
