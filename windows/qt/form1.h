#pragma once

// The main window on Qt. It builds itself from its layout table in named steps (create the
// widgets, apply the layout, connect), hands every click, arrow key and close request to
// the shared controller (windows/form1_controller.h) by table row, and draws what the
// controller tells it into the widgets with their signals blocked. It decides nothing.

#include "layout_controls.h"
#include "windows/form1_controller.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;

namespace windows::qt {

class LoadedWindows;
class frmAbout;
class OptionButton;

class Form1 : public QWidget, private form1::View {
    Q_OBJECT

public:
    // windows is where frmAbout will be loaded; whoever creates Form1 loads Form1 itself.
    explicit Form1(LoadedWindows& windows, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // A new theme's colours: the edges are decided again.
    void changeEvent(QEvent* event) override;
    // Refused while a message box is open, so the box is never freed while it runs.
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void applyLayout();
    void connectControls();

    void drawOption(reader::OptionId id, const reader::OptionState& state) override;
    // An option in its face, with an edge where its swatch would not stand out from the
    // window's colour in the desktop's theme.
    void drawFace(reader::OptionId id) override;
    void drawResult(reader::ResultLabel label, const std::string& caption) override;
    void drawUnit(reader::UnitLabel label, bool visible) override;
    void paintNow() override;
    void showMessageBox(std::string_view prompt, std::string_view title,
                        const std::function<void()>& closing) override;
    std::optional<std::size_t> focusedRow() const override;
    void focusRow(std::size_t row, bool byKeyboard) override;
    void describeRow(std::size_t row, std::string_view description) override;
    void closeWindow() override;
    void openAbout() override;

    LoadedWindows& m_windows;
    LayoutControls m_controls;
    std::array<OptionButton*, reader::kOptionCount> m_options{};
    QPointer<frmAbout> m_about;
    form1::Controller m_controller{*this};
    bool m_centred = false;
};

} // namespace windows::qt
