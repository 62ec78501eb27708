#include "form1.h"

#include "frm_about.h"
#include "loaded_windows.h"
#include "option_button.h"
#include "program.h"
#include "qt_message_box.h"
#include "qt_text.h"
#include "signal_blocking.h"
#include "window_style.h"
#include "windows/form1_layout.h"
#include "windows/option_focus.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace windows {

namespace {

using reader::kOptionCount;
using reader::OptionId;

QColor toQColor(reader::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

} // namespace

Form1::Form1(LoadedWindows& windows, QWidget* parent)
    : QWidget(parent, kFixedToolWindow), m_windows(windows) {
    createWidgets();
    applyLayout();
    connectControls();
    drawModel();
    // The first option in tab order takes the focus, which selects nothing.
    if (OptionButton* first = firstOptionOnOffer())
        first->setFocus(Qt::OtherFocusReason);
}

void Form1::createWidgets() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(form1::kCaption));
    setWindowIcon(programIcon());
    setFont(windowFont());

    m_controls.create(form1::controls(), *this);
    for (OptionId id = 0; id < kOptionCount; ++id) {
        OptionButton* option = m_controls.get<OptionButton>(reader::kOptions[id].name);
        const form1::OptionLook look = form1::optionLook(id);
        // A button fills with its Button role and the style draws a radio button's text
        // with WindowText; both roles get the table's colours, in every state, so a dark
        // desktop theme never puts light text on yellow or white.
        QPalette palette = option->palette();
        const QColor background = toQColor(look.background);
        const QColor text = toQColor(look.text);
        const QColor dimmedText = toQColor(form1::dimmed(look.text, look.background));
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
            palette.setColor(role, background);
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, role, text);
            palette.setColor(QPalette::Disabled, role, dimmedText);
        }
        option->setPalette(palette);
        option->setAutoFillBackground(true);
        m_options[id] = option;
    }
    for (std::size_t i = 0; i < m_results.size(); ++i)
        m_results[i] = m_controls.get<QLabel>(reader::kResultLabelNames[i]);
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_units[i] = m_controls.get<QLabel>(reader::kUnitLabelNames[i]);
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
    for (OptionId id = 0; id < kOptionCount; ++id) {
        connect(m_options[id], &QAbstractButton::clicked, this, [this, id] { optionClicked(id); });
        connect(m_options[id], &OptionButton::focusStepRequested, this,
                [this, id](bool forward) { stepOptionFocus(id, forward); });
    }
    connect(m_controls.get<QPushButton>("otra"), &QAbstractButton::clicked, this,
            &Form1::otraClicked);
    connect(m_controls.get<QPushButton>("Command1"), &QAbstractButton::clicked, this,
            &Form1::command1Clicked);
    connect(m_controls.get<QPushButton>("acercade"), &QAbstractButton::clicked, this,
            &Form1::acercadeClicked);
}

void Form1::drawModel() {
    const reader::ControlModel& model = m_reader.model();
    for (OptionId id = 0; id < kOptionCount; ++id) {
        const reader::OptionState& state = model.option(id);
        auto option = signalBlocking(m_options[id]);
        option->setChecked(state.value);
        option->setEnabled(state.enabled);
        option->setHidden(!state.visible);
    }
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const QString caption =
            QString::fromStdString(model.caption(static_cast<reader::ResultLabel>(i)));
        auto label = signalBlocking(m_results[i]);
        label->setText(caption);
        // A screen reader names a result by the figure it shows; its description says
        // which figure that is. Set only on a change, each one is announced.
        if (label->accessibleName() != caption)
            label->setAccessibleName(caption);
    }
    for (std::size_t i = 0; i < m_units.size(); ++i)
        signalBlocking(m_units[i])
            ->setHidden(!model.unitVisible(static_cast<reader::UnitLabel>(i)));
}

void Form1::optionClicked(OptionId option) {
    if (messageBoxOpen())
        return;
    QWidget* focused = focusWidget();
    const reader::ClickOutcome outcome = m_reader.click(option);
    drawModel();
    if (outcome == reader::ClickOutcome::Rejected)
        rejectValue();
    keepFocusOnOffer(focused);
}

void Form1::rejectValue() {
    // Painted now, not when the event loop gets to it: the box is read over the results it
    // refers to.
    repaint();
    showMessageBox(*this, toQString(reader::kRejectedPrompt), toQString(reader::kRejectedTitle));
    m_reader.reset();
    drawModel();
}

void Form1::otraClicked() {
    if (messageBoxOpen())
        return;
    m_reader.reset();
    drawModel();
}

void Form1::command1Clicked() {
    if (messageBoxOpen())
        return;
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (messageBoxOpen())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Form1::acercadeClicked() {
    if (messageBoxOpen())
        return;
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

void Form1::stepOptionFocus(OptionId from, bool forward) {
    if (const auto next = form1::stepInColumn(m_reader.model(), from, forward))
        m_options[*next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Form1::keepFocusOnOffer(QWidget* focusedBefore) {
    const auto option = std::find(m_options.begin(), m_options.end(), focusedBefore);
    if (option == m_options.end() ||
        form1::onOffer(m_reader.model(), static_cast<OptionId>(option - m_options.begin())))
        return;
    if (OptionButton* first = firstOptionOnOffer())
        first->setFocus(Qt::OtherFocusReason);
}

OptionButton* Form1::firstOptionOnOffer() const {
    const auto first = form1::firstOnOffer(m_reader.model());
    return first ? m_options[*first] : nullptr;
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

} // namespace windows
