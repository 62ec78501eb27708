#include "frm_about.h"

#include "failure_barrier.h"
#include "qt_message_box.h"
#include "qt_text.h"
#include "window_style.h"
#include "windows/frm_about_layout.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace windows::qt {

frmAbout::frmAbout(runtime::Platform& platform, QWidget* parent)
    // Like Form1 kept out of the taskbar, with a title and a close box only.
    : QDialog(parent, kFixedToolWindow), m_controller(*this, platform) {
    createWidgets();
    applyLayout();
    connectControls();
}

void frmAbout::createWidgets() {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(toQString(frm_about::kCaption));
    // No icon of its own: a clear one, so the desktop does not lend it the program's.
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    setWindowIcon(QIcon(clear));
    setFont(windowFont());
    m_controls.create(frm_about::controls(), *this);

    // Decoded only now, when the dialog is opened, never at the program's start.
    m_controls.get<QLabel>("Image1")->setPixmap(QPixmap(QStringLiteral(":/pictures/about.png")));

    m_controls.get<QPushButton>(frm_about::kOkRow)->setDefault(true);
}

void frmAbout::applyLayout() {
    const TwipsScale scale = TwipsScale::of(*this);
    setFixedSize(scale.toPixels(frm_about::kClientSize));
    m_controls.place(scale);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    move(origin + scale.toPixels(frm_about::kScreenLeft, frm_about::kScreenTop));

    const auto order = frm_about::tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(m_controls.find(order[i - 1]), m_controls.find(order[i]));
    m_controls.find(order.front())->setFocus(Qt::OtherFocusReason);
}

void frmAbout::connectControls() {
    // Enter reaches the focused or the default button as its click, by QDialog's own rule,
    // which is the controller's too.
    for (const std::size_t row : {frm_about::kOkRow, frm_about::kSysInfoRow}) {
        connect(m_controls.get<QPushButton>(row), &QAbstractButton::clicked, this,
                [this, row] { guarded([&] { m_controller.clicked(row); }); });
    }
}

void frmAbout::reject() {
    guarded([&] { m_controller.cancel(); });
}

void frmAbout::closeEvent(QCloseEvent* event) {
    // QWidget's close, not QDialog's, which would turn it into reject() and so into a click
    // of cmdOK; and none while a box is open, which must not be freed while it runs.
    if (m_controller.mayClose())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void frmAbout::showMessageBox(std::string_view prompt, std::optional<std::string_view> title) {
    qt::showMessageBox(*this, toQString(prompt),
                       title ? std::optional(toQString(*title)) : std::nullopt);
}

void frmAbout::closeWindow() {
    close();
}

} // namespace windows::qt
