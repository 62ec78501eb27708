#pragma once

// The main window. It builds itself from its layout table in named steps (create the
// widgets, apply the layout, connect, draw the model), routes every click to the reader,
// and after each handler draws the reader's control model back into the widgets with
// their signals blocked. It keeps no state of its own beyond what the reader holds: the
// marks, the hidden and disabled options and the result captions all come from there.

#include "layout_controls.h"
#include "reader/colour_code_reader.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;

namespace windows {

class LoadedWindows;
class frmAbout;
class OptionButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    // windows is where frmAbout will be loaded; whoever creates Form1 loads Form1 itself.
    explicit Form1(LoadedWindows& windows, QWidget* parent = nullptr);

    const reader::ColourCodeReader& colourCodeReader() const { return m_reader; }

protected:
    void showEvent(QShowEvent* event) override;
    // Refused while a message box is open, so the box is never freed while it runs.
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void applyLayout();
    void connectControls();
    void drawModel();
    // The rejected value's box over the results just drawn, then back to band 1.
    void rejectValue();

    void optionClicked(reader::OptionId option);
    void otraClicked();
    void command1Clicked();
    // The "?" button's handler: opens frmAbout beside Form1.
    void acercadeClicked();

    void stepOptionFocus(reader::OptionId from, bool forward);
    // After a handler, the focus follows the reading to the band now offered rather than
    // wherever Qt moved it when the focused option was disabled.
    void keepFocusOnOffer(QWidget* focusedBefore);
    OptionButton* firstOptionOnOffer() const;

    LoadedWindows& m_windows;
    reader::ColourCodeReader m_reader;
    LayoutControls m_controls;
    std::array<OptionButton*, reader::kOptionCount> m_options{};
    std::array<QLabel*, reader::kResultLabelNames.size()> m_results{};
    std::array<QLabel*, reader::kUnitLabelNames.size()> m_units{};
    QPointer<frmAbout> m_about;
    bool m_centred = false;
};

} // namespace windows
