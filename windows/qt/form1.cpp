#include "form1.h"

#include "failure_barrier.h"
#include "frm_about.h"
#include "loaded_windows.h"
#include "option_accessible.h"
#include "option_button.h"
#include "program_icon.h"
#include "qt_message_box.h"
#include "qt_text.h"
#include "signal_blocking.h"
#include "window_accessible.h"
#include "window_style.h"
#include "windows/form1_layout.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace windows::qt {

namespace {

using reader::kOptionCount;
using reader::OptionId;

QColor toQColor(reader::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// Qt's clearFocus() tells assistive clients that the widget has the focus, as it lets go
// of it: a screen reader would announce the option again, as the rejected value's box
// opens over it. That one event is dropped; every other goes on as it would.
QObject* g_lettingGo = nullptr;
QAccessible::UpdateHandler g_passOn = nullptr;

void dropLettingGo(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && event->object() == g_lettingGo)
        return;
    if (g_passOn != nullptr) {
        g_passOn(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&dropLettingGo);
}

void clearFocusUnannounced(QWidget& widget) {
    g_lettingGo = &widget;
    g_passOn = QAccessible::installUpdateHandler(&dropLettingGo);
    widget.clearFocus();
    QAccessible::installUpdateHandler(g_passOn);
    g_lettingGo = nullptr;
}

} // namespace

Form1::Form1(LoadedWindows& windows, QWidget* parent)
    : QWidget(parent, kFixedToolWindow), m_windows(windows) {
    installWindowAccessibility(staticMetaObject);
    installOptionAccessibility();
    createWidgets();
    applyLayout();
    connectControls();
    m_controller.start();
}

void Form1::createWidgets() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(form1::kCaption));
    setWindowIcon(programIcon());
    setFont(windowFont());

    m_controls.create(form1::controls(), *this);
    // Each option in the face it starts in, so that drawing the model at start changes none.
    for (OptionId id = 0; id < kOptionCount; ++id) {
        m_options[id] = static_cast<OptionButton*>(m_controls.at(form1::rowOfOption(id)));
        drawFace(id);
    }
    // A unit letter the reading does not show is drawn as an empty label that stays shown
    // (drawUnit), so each starts so.
    for (const std::size_t row : form1::kUnitRows) {
        auto* unit = m_controls.get<QLabel>(row);
        unit->clear();
        unit->setAccessibleName(QString());
        unit->show();
    }
}

void Form1::applyLayout() {
    const TwipsScale scale = TwipsScale::of(*this);
    setFixedSize(scale.toPixels(form1::kClientSize));
    m_controls.place(scale);

    const std::span<const std::string_view> order = form1::tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(m_controls.find(order[i - 1]), m_controls.find(order[i]));
}

void Form1::connectControls() {
    const std::span<const ControlSpec> table = form1::controls();
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].kind != ControlKind::Option && table[row].kind != ControlKind::Button)
            continue;
        auto* button = static_cast<QAbstractButton*>(m_controls.at(row));
        auto* option = qobject_cast<OptionButton*>(button);
        connect(button, &QAbstractButton::clicked, this, [this, row, option] {
            guarded([&] {
                m_controller.clicked(row, option != nullptr && option->clickedByPointer()
                                              ? form1::Controller::ClickFocus::Taken
                                              : form1::Controller::ClickFocus::Stays);
            });
        });
    }
    for (OptionId id = 0; id < kOptionCount; ++id) {
        const std::size_t row = form1::rowOfOption(id);
        connect(m_options[id], &OptionButton::focusStepRequested, this, [this, row](bool forward) {
            guarded([&] { m_controller.arrowKey(row, forward); });
        });
    }
}

void Form1::drawFace(OptionId id) {
    const QColor window = palette().color(QPalette::Window);
    const reader::Rgb windowRgb{static_cast<std::uint8_t>(window.red()),
                                static_cast<std::uint8_t>(window.green()),
                                static_cast<std::uint8_t>(window.blue())};
    const form1::OptionFace& face = m_controller.face(id);
    std::optional<QColor> edge;
    if (form1::needsEdge(face.swatch, windowRgb))
        edge = palette().color(QPalette::WindowText);
    m_options[id]->setFace(toQColor(face.swatch), toQColor(face.caption), edge);
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    for (OptionId id = 0; id < kOptionCount; ++id)
        drawFace(id);
}

void Form1::drawOption(OptionId id, const reader::OptionState& state) {
    auto option = signalBlocking(m_options[id]);
    option->setChecked(state.value);
    // Qt hands the focus of a control it disables or hides to the next one in tab order;
    // where the focus goes is the controller's to say (focusRow), so it is let go instead.
    if (focusWidget() == m_options[id] && !(state.enabled && state.visible))
        clearFocusUnannounced(*m_options[id]);
    option->setEnabled(state.enabled);
    option->setHidden(!state.visible);
}

void Form1::drawResult(reader::ResultLabel result, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    auto label = signalBlocking(
        m_controls.get<QLabel>(form1::kResultRows[static_cast<std::size_t>(result)]));
    label->setText(caption);
    // A screen reader names a result by the figure it shows; its description says which
    // figure that is. Set only on a change, each one is announced.
    if (label->accessibleName() != caption)
        label->setAccessibleName(caption);
}

void Form1::drawUnit(reader::UnitLabel unit, bool visible) {
    // Shown or not by its text, never by hiding the widget: Qt's AT-SPI bridge reports a
    // hidden widget neither VISIBLE nor SHOWING, and on showing it sends "showing" only. A
    // screen reader that read the window while the letter was hidden keeps it invisible
    // (Orca 43 then reads "Maximo: 4.935 ohmios"); a change of name reaches every client.
    const std::size_t row = form1::kUnitRows[static_cast<std::size_t>(unit)];
    const QString letter = visible ? toQString(form1::controls()[row].caption) : QString();
    auto label = signalBlocking(m_controls.get<QLabel>(row));
    label->setText(letter);
    if (label->accessibleName() != letter)
        label->setAccessibleName(letter);
}

void Form1::paintNow() {
    repaint();
}

void Form1::showMessageBox(std::string_view prompt, std::string_view title,
                           const std::function<void()>& closing) {
    qt::showMessageBox(*this, toQString(prompt), toQString(title), closing);
}

std::optional<std::size_t> Form1::focusedRow() const {
    return m_controls.rowOf(focusWidget());
}

void Form1::focusRow(std::size_t row, bool byKeyboard) {
    m_controls.at(row)->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void Form1::describeRow(std::size_t row, std::string_view description) {
    const std::string_view text =
        description.empty() ? form1::controls()[row].description : description;
    m_controls.at(row)->setAccessibleDescription(toQString(text));
}

void Form1::closeWindow() {
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (m_controller.mayClose())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void Form1::openAbout() {
    // Without owner, so it lives on after Form1 is closed, and loaded, so that it keeps the
    // program running meanwhile. A second click shows the same dialog again.
    if (!m_about) {
        m_about = new frmAbout(runtime::systemPlatform());
        m_windows.load(*m_about);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_centred || event->spontaneous())
        return;
    m_centred = true;
    // Centred on its screen when it is first shown; after that it stays where the user put
    // it.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    // The program's only start-up window takes the keyboard at once, so the first focus
    // sits on the first option in tab order; a window manager may still decline.
    activateWindow();
}

} // namespace windows::qt
