// While a message box of the program is open, no action of its windows runs, whatever the
// way in: here each action comes as a screen reader's press through the accessibility
// interface, which Qt carries out whatever the box's modality, or as the window manager's
// close. Each row opens one box, acts from inside the box's own event loop, looks at the
// program, then closes the box. Run under the sanitizers, a window freed with its box still
// running shows up as a crash.

#include "box_watchdog.h"
#include "form1_probe.h"
#include "inside_the_box.h"
#include "support/fake_platform.h"
#include "try_until.h"
#include "windows/qt/frm_about.h"
#include "windows/qt/loaded_windows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

enum class Box { Rejected, Unavailable };
enum class Target { Form1, FrmAbout };

struct Seen {
    bool acted = false;
    bool formAlive = false;
    bool aboutAlive = false;
    bool boxAlive = false;
    int visibleBoxes = 0;
    int aboutDialogs = 0;
    QString reading;        // Labeld while the box is open
    bool boxActive = false; // the box has the keyboard, in front of the program's windows
};

QList<QMessageBox*> visibleBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

int aboutDialogs() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<windows::qt::frmAbout*>(widget) != nullptr ? 1 : 0;
    return count;
}

void press(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Target)

class BoxGuardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_watchdog = std::make_unique<tests::BoxWatchdog>();
        m_windows = std::make_unique<windows::qt::LoadedWindows>();
        m_form = new windows::qt::Form1(*m_windows);
        m_windows->load(*m_form);
        m_form->show();
        // The About dialog on a platform with no system-information program at all.
        m_about = new windows::qt::frmAbout(m_platform);
        m_windows->load(*m_about);
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        QVERIFY(QTest::qWaitForWindowExposed(m_about));
    }
    void cleanup() {
        m_windows.reset();
        const QString report = m_watchdog->report();
        const bool allClosed = m_watchdog->leftOpen().isEmpty();
        m_watchdog.reset();
        QVERIFY2(allClosed, qPrintable(report));
    }

    void nothingRunsBehindABox_data();
    void nothingRunsBehindABox();

private:
    // Each row closes its box from inside it; one left open fails the row within seconds.
    std::unique_ptr<tests::BoxWatchdog> m_watchdog;
    std::unique_ptr<windows::qt::LoadedWindows> m_windows;
    QPointer<windows::qt::Form1> m_form;
    tests::FakePlatform m_platform;
    QPointer<windows::qt::frmAbout> m_about;
};

void BoxGuardTest::nothingRunsBehindABox_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<Target>("target");
    // A control to press, "option" for an option of Form1, "close" for the window manager's
    // close (Alt+F4), or "raise" for the window raised and activated as a click on its title
    // would.
    QTest::addColumn<QString>("action");
    const struct {
        const char* row;
        Box box;
        Target target;
        const char* action;
    } rows[] = {
        {"rejected value, option pressed", Box::Rejected, Target::Form1, "option"},
        {"rejected value, Form1 raised", Box::Rejected, Target::Form1, "raise"},
        {"rejected value, frmAbout raised", Box::Rejected, Target::FrmAbout, "raise"},
        {"rejected value, Salir pressed", Box::Rejected, Target::Form1, "Command1"},
        {"rejected value, Otra vez pressed", Box::Rejected, Target::Form1, "otra"},
        {"rejected value, ? pressed", Box::Rejected, Target::Form1, "acercade"},
        {"rejected value, Form1 closed", Box::Rejected, Target::Form1, "close"},
        {"rejected value, Aceptar pressed", Box::Rejected, Target::FrmAbout, "cmdOK"},
        {"rejected value, Informacion pressed", Box::Rejected, Target::FrmAbout, "cmdSysInfo"},
        {"rejected value, frmAbout closed", Box::Rejected, Target::FrmAbout, "close"},
        {"unavailable, Aceptar pressed", Box::Unavailable, Target::FrmAbout, "cmdOK"},
        {"unavailable, Informacion pressed", Box::Unavailable, Target::FrmAbout, "cmdSysInfo"},
        {"unavailable, frmAbout closed", Box::Unavailable, Target::FrmAbout, "close"},
        {"unavailable, Salir pressed", Box::Unavailable, Target::Form1, "Command1"},
        {"unavailable, ? pressed", Box::Unavailable, Target::Form1, "acercade"},
        {"unavailable, Otra vez pressed", Box::Unavailable, Target::Form1, "otra"},
        {"unavailable, option pressed", Box::Unavailable, Target::Form1, "option"},
        {"unavailable, Form1 closed", Box::Unavailable, Target::Form1, "close"},
        {"unavailable, Form1 raised", Box::Unavailable, Target::Form1, "raise"},
        {"unavailable, frmAbout raised", Box::Unavailable, Target::FrmAbout, "raise"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.row) << row.box << row.target << QString::fromLatin1(row.action);
}

void BoxGuardTest::nothingRunsBehindABox() {
    QFETCH(Box, box);
    QFETCH(Target, target);
    QFETCH(QString, action);

    // Half a reading behind the unavailable box, so a reset would show.
    if (box == Box::Unavailable)
        QVERIFY(tests::clickAll(*m_form, {QStringLiteral("rojo1"), QStringLiteral("rojo2")}));
    const bool readingBefore = tests::widgetOf(*m_form, QStringLiteral("cafe1"))->isVisible();

    Seen seen;
    // Once, inside the box's own event loop; then the box is closed with its OK.
    const tests::InsideTheBox inside([&](QMessageBox& shown) {
        QPointer<QMessageBox> guarded = &shown;
        QWidget* window = target == Target::Form1 ? static_cast<QWidget*>(m_form.data())
                                                  : static_cast<QWidget*>(m_about.data());
        if (action == QLatin1String("close")) {
            window->windowHandle()->close();
        } else if (action == QLatin1String("raise")) {
            window->raise();
            window->activateWindow();
        } else {
            // Chosen under the rejected value's box, on offer under the other.
            const QString name = action != QLatin1String("option") ? action
                                 : box == Box::Rejected            ? QStringLiteral("oro2")
                                                                   : QStringLiteral("negro3");
            QWidget* control = window->findChild<QWidget*>(name);
            QVERIFY(control != nullptr);
            press(*control);
        }
        // A pressed push button clicks after its 100 ms animation.
        QTest::qWait(300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seen.acted = true;
        seen.formAlive = !m_form.isNull();
        seen.aboutAlive = !m_about.isNull();
        seen.visibleBoxes = static_cast<int>(visibleBoxes().size());
        seen.boxAlive = seen.visibleBoxes > 0;
        seen.boxActive = seen.boxAlive && QApplication::activeWindow() == visibleBoxes().front();
        seen.aboutDialogs = aboutDialogs();
        if (m_form)
            seen.reading = tests::captionOf(*m_form, "Labeld");
        if (guarded)
            QTest::mouseClick(guarded->button(QMessageBox::Ok), Qt::LeftButton);
    });

    if (box == Box::Rejected) {
        QVERIFY(tests::clickAll(*m_form, {QStringLiteral("gris1"), QStringLiteral("negro2"),
                                          QStringLiteral("rojo3"), QStringLiteral("oro2")}));
    } else {
        QTest::mouseClick(m_about->findChild<QAbstractButton*>("cmdSysInfo"), Qt::LeftButton);
    }

    QVERIFY(seen.acted);
    QVERIFY(seen.formAlive);
    QVERIFY(seen.aboutAlive);
    QVERIFY(seen.boxAlive);
    QVERIFY(seen.boxActive);
    QCOMPARE(seen.visibleBoxes, 1);
    QCOMPARE(seen.aboutDialogs, 1);
    if (box == Box::Rejected)
        QCOMPARE(seen.reading, QStringLiteral("8000")); // "Otra vez!" did not clear it
    // After the box: nothing that was pressed behind it ran late either.
    QTest::qWait(200);
    QVERIFY(m_form && m_about);
    QVERIFY(visibleBoxes().isEmpty());
    if (box == Box::Unavailable) {
        // Form1's half reading stands: "Otra vez!" did not run.
        QCOMPARE(tests::widgetOf(*m_form, QStringLiteral("cafe1"))->isVisible(), readingBefore);
        QVERIFY(!m_form->findChild<QAbstractButton*>("rojo2")->isEnabled());
        QVERIFY(m_form->findChild<QAbstractButton*>("negro3")->isEnabled());
    }
    // And once the box is closed the windows act again.
    press(*m_about->findChild<QWidget*>("cmdOK"));
    TRY_VERIFY(m_about.isNull());
    QVERIFY(m_form);
}

QTEST_MAIN(BoxGuardTest)
#include "box_guard_test.moc"
