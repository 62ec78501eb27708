#include "qt_message_box.h"

#include "failure_barrier.h"
#include "qt_text.h"
#include "windows/program_name.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace windows::qt {

namespace {

// Qt's modality keeps the mouse and keyboard from the windows behind a box, but a window
// manager, or the program itself, may still activate one of them; then the box comes
// forward again, once that activation is over.
class KeepInFront : public QObject {
public:
    explicit KeepInFront(QMessageBox& box) : m_box(&box) { qApp->installEventFilter(this); }
    ~KeepInFront() override { qApp->removeEventFilter(this); }
    KeepInFront(const KeepInFront&) = delete;
    KeepInFront& operator=(const KeepInFront&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched != m_box &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QTimer::singleShot(0, m_box, [box = m_box] {
                if (box && box->isVisible()) {
                    box->raise();
                    box->activateWindow();
                }
            });
        }
        return false;
    }

private:
    QPointer<QMessageBox> m_box;
};

// Runs closing as the user closes the box: when its button is clicked (by the mouse,
// Return, Space or Esc) or its close box asks, both before the box hides.
class OnClosing : public QObject {
public:
    OnClosing(QMessageBox& box, const std::function<void()>& closing)
        : m_box(box), m_closing(closing) {
        connect(&box, &QMessageBox::buttonClicked, this, [this] { run(); });
        box.installEventFilter(this);
    }
    ~OnClosing() override { m_box.removeEventFilter(this); }
    OnClosing(const OnClosing&) = delete;
    OnClosing& operator=(const OnClosing&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::Close)
            run();
        return false;
    }

private:
    void run() {
        if (m_ran || !m_closing)
            return;
        m_ran = true;
        guarded(m_closing);
    }

    QMessageBox& m_box;
    const std::function<void()>& m_closing;
    bool m_ran = false;
};

} // namespace

void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title,
                    const std::function<void()>& closing) {
    QMessageBox box(QMessageBox::NoIcon, title.value_or(toQString(kApplicationName)), prompt,
                    QMessageBox::Ok, &owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // The text takes no focus, so that a click on it leaves the keyboard on OK: Space and
    // Enter close the box wherever the user clicked in it.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // No icon anywhere on the box, also not the one some styles put on an OK button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    const KeepInFront inFront(box);
    const OnClosing onClosing(box, closing);
    box.exec();
}

} // namespace windows::qt
