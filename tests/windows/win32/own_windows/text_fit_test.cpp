// Every caption of both windows fits its control, measured inside the process that shows
// them, with the font each control ends up with after the windows' fit step, and the widest
// figure a reading puts into each result label fits too. A test of its own process, as only
// there can a control's font be measured; it runs at 96 and again at 144 DPI.

#include "caption_check.h"
#include "expected_dpi.h"
#include "own_form1.h"
#include "runtime/platform.h"
#include "support/joined_lines.h"
#include "support/readings_with_units.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/frm_about.h"
#include "windows/win32/win32_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using tests::win32::CaptionFit;
using tests::win32::checkCaptionFits;
using tests::win32::expectEveryCaptionFits;
using tests::win32::labelsWithInkOutside;

// A click of the named control of Form1, as its button sends it.
void clickControl(HWND form, std::string_view name) {
    const auto row = windows::rowOf(windows::form1::controls(), name);
    const int id = windows::win32::controlId(row);
    ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(form, id)));
}

class TextFit : public tests::win32::OwnForm1 {
protected:
    void SetUp() override {
        OwnForm1::SetUp();
        m_about = load<windows::win32::frmAbout>(runtime::systemPlatform());
    }

    HWND about() const { return m_about; }

private:
    HWND m_about = nullptr;
};

TEST_F(TextFit, EveryCaptionOfForm1Fits) {
    expectEveryCaptionFits(form(), windows::form1::controls());
}

TEST_F(TextFit, EveryCaptionOfFrmAboutFits) {
    expectEveryCaptionFits(about(), windows::frm_about::controls());
}

// What the system draws of each label's caption, and of a result label's widest figure, in
// the label's font, stays inside the label.
TEST_F(TextFit, WhatEachLabelOfForm1DrawsStaysInsideIt) {
    const auto outside = labelsWithInkOutside(form(), windows::form1::controls());
    EXPECT_TRUE(outside.empty()) << testing::PrintToString(outside);
}

TEST_F(TextFit, WhatEachLabelOfFrmAboutDrawsStaysInsideIt) {
    const auto outside = labelsWithInkOutside(about(), windows::frm_about::controls());
    EXPECT_TRUE(outside.empty()) << testing::PrintToString(outside);
}

// The captions of one group are one size, read back from the fonts the controls have, and
// the band headings break into two lines each.
TEST_F(TextFit, EachGroupOfForm1IsOneSize) {
    std::map<windows::FitGroup, std::set<int>> heights;
    std::set<int> headingLines;
    for (const CaptionFit& fit : checkCaptionFits(form(), windows::form1::controls())) {
        const auto& control =
            windows::form1::controls()[windows::rowOf(windows::form1::controls(), fit.name)];
        if (control.fitGroup == windows::FitGroup::None)
            continue;
        heights[control.fitGroup].insert(fit.fontHeight);
        if (control.fitGroup == windows::FitGroup::BandHeadings)
            headingLines.insert(fit.lines);
    }
    EXPECT_EQ(heights.size(), 5U);
    for (const auto& [group, inGroup] : heights)
        EXPECT_EQ(inGroup.size(), 1U)
            << "group " << static_cast<int>(group) << " has " << inGroup.size() << " sizes";
    EXPECT_EQ(headingLines, std::set<int>{2});
}

// A unit letter keeps clear of its figure and of its ohm sign, and no other text on a row runs
// into the next, with the figures of each kind of reading in place.
TEST_F(TextFit, NoShownTextsOfForm1Touch) {
    for (const tests::ReadingWithUnits& reading : tests::kReadingsWithUnits) {
        for (const std::string_view option : reading.options)
            clickControl(form(), option);
        const std::vector<tests::TextSpan> spans =
            tests::win32::shownTextSpans(form(), windows::form1::controls());
        // The reading is shown.
        ASSERT_TRUE(std::any_of(spans.begin(), spans.end(), [](const tests::TextSpan& span) {
            return span.name == "Labeld";
        })) << reading.name;
        const std::vector<std::string> touching = tests::touchingNeighbours(spans, 1.0);
        EXPECT_TRUE(touching.empty()) << reading.name << ": " << tests::joined(touching);
        clickControl(form(), windows::form1::kOtraName);
    }
}

TEST_F(TextFit, NoShownTextsOfFrmAboutTouch) {
    const std::vector<tests::TextSpan> spans =
        tests::win32::shownTextSpans(about(), windows::frm_about::controls());
    ASSERT_GE(spans.size(), 4U);
    const std::vector<std::string> touching = tests::touchingNeighbours(spans, 1.0);
    EXPECT_TRUE(touching.empty()) << tests::joined(touching);
}

// In the window's face, or where that face lacks the sign in one that has it.
TEST_F(TextFit, TheOhmSignsAreEightAndAQuarterPoints) {
    const int dpi = tests::win32::expectedDpi();
    int signs = 0;
    for (const CaptionFit& fit : checkCaptionFits(form(), windows::form1::controls())) {
        const auto& control =
            windows::form1::controls()[windows::rowOf(windows::form1::controls(), fit.name)];
        if (control.fitGroup != windows::FitGroup::OhmSigns)
            continue;
        ++signs;
        EXPECT_EQ(fit.fontHeight, -::MulDiv(825, dpi, 7200)) << fit.name;
        EXPECT_TRUE(fit.caption == L"\u03A9" || fit.caption == L"W") << fit.name;
    }
    EXPECT_EQ(signs, 5);
}

} // namespace
