#pragma once

// One band option of the main window. It looks and reads as a radio button, but the
// window's control model owns its mark: a click, Space or an accessibility client's action
// only reports clicked(), and the window draws the mark the handler left. Qt's own
// exclusive-group logic is off, so it never unmarks or clicks an option behind the model's
// back, and the arrow keys ask the window to move the focus instead of selecting.

#include <QColor>
#include <QRadioButton>
#include <optional>

namespace windows::qt {

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // The swatch and caption colours, in every state, and an edge of its own colour around
    // the swatch, or none (windows/option_face.h).
    void setFace(const QColor& swatch, const QColor& caption, std::optional<QColor> edge);

    // Whether the click being reported is the pointer's. Such a click takes no focus as the
    // button is pressed: the window moves the focus once the choice is made, straight to
    // where the reading goes on (Controller::ClickFocus).
    bool clickedByPointer() const { return m_pointerClick; }

signals:
    // An arrow key was pressed on this option: Up or Left step back, Down or Right forward.
    void focusStepRequested(bool forward);

protected:
    // The whole option is its face, as in the window this one reproduces, not only the
    // mark and the text.
    bool hitButton(const QPoint& pos) const override;
    // Left empty: the mark is drawn from the model, so a click never flips it, and a
    // click on the option that still carries the mark after a reset still reports
    // clicked().
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_edge;
    bool m_pointerClick = false;
};

} // namespace windows::qt
