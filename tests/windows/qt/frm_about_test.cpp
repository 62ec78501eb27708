// The About dialog: opened from Form1's "?" without blocking it, one dialog however often
// "?" is clicked, closed by "Aceptar", Enter and Esc, keeping the program alive while it is
// open, and its "&Información..." button going through the launcher to the platform.

#include "message_box_closer.h"
#include "support/fake_platform.h"
#include "try_until.h"
#include "windows/qt/form1.h"
#include "windows/qt/frm_about.h"
#include "windows/qt/loaded_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using windows::qt::frmAbout;

namespace {

// Skips hidden dialogs and gives null when none is up. With two visible it would return whichever
// Qt lists first, so the tests pair it with dialogCount() where uniqueness matters.
frmAbout* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<frmAbout*>(widget); about && about->isVisible())
            return about;
    }
    return nullptr;
}

// Counts hidden dialogs as well, so one that was closed but not destroyed still shows.
int dialogCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmAbout*>(widget) != nullptr ? 1 : 0;
    return count;
}

// The registry key under which the test puts the PATH value; the fake registry holds nothing but
// what a test adds.
const char* kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

} // namespace

// Two kinds of test share this class. Those on opening, texts, focus and closing go through
// Form1's "?" and the real list of loaded windows. The two on "&Información..." build their own
// frmAbout over a FakePlatform, so the registry and files are the test's and a start is recorded
// in platform.started.
class FrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Before Form1, whose constructor takes the list by reference.
        m_windows = std::make_unique<windows::qt::LoadedWindows>();
        m_form = new windows::qt::Form1(*m_windows);
        m_windows->load(*m_form);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() {
        m_windows.reset();
        // Waits, because the dialogs may go away through the event loop. One left over would be
        // found by openDialog() or counted in the next test.
        TRY_COMPARE(dialogCount(), 0);
    }

    void questionMarkOpensOneDialogBesideForm1() {
        clickQuestionMark();
        QPointer<frmAbout> about = openDialog();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("Acerca de Tindaro"));
        QVERIFY(!about->isModal());
        // Having no parent keeps the dialog independent of Form1: Qt destroys child widgets
        // together with their parent.
        QCOMPARE(about->parentWidget(), nullptr);
        QVERIFY(about->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // A twip is 1/1440 inch, so 15 make a pixel at 96 DPI: 5160 / 15 = 344 and 4170 / 15 =
        // 278.
        QCOMPARE(about->size(), QSize(344, 278)); // 5160 x 4170 twips at 96 DPI
        // Measured from the corner of the dialog's own screen, which need not be at 0,0 when there
        // are several.
        QCOMPARE(about->pos(), about->screen()->geometry().topLeft() + QPoint(156, 129));
        // Form1 still takes clicks while the dialog is open.
        QTest::mouseClick(m_form->findChild<QAbstractButton*>("rojo1"), Qt::LeftButton);
        // The option goes disabled once its click has been handled, so this shows that Form1
        // reacted.
        QVERIFY(!m_form->findChild<QAbstractButton*>("rojo1")->isEnabled());

        clickQuestionMark();
        // The same object has to come back, and the count below excludes a second one, even
        // hidden.
        QCOMPARE(openDialog(), about.data());
        QCOMPARE(dialogCount(), 1);
    }

    void dialogShowsItsTexts() {
        clickQuestionMark();
        frmAbout* about = openDialog();
        QVERIFY(about);
        const struct {
            const char* name;
            const char* text;
        } texts[] = {
            {"lblTitle", "Tindaro."},
            {"lblVersion", "Versión 1.0.0"},
            {"lblDescription",
             "El uso de este programa es saber el valor de una resitencia de acuerdo a sus "
             "colores, asi como tambien su rango de tolerancia."},
            {"cmdOK", "Aceptar"},
            {"cmdSysInfo", "&Información..."},
        };
        for (const auto& [name, text] : texts) {
            QWidget* widget = about->findChild<QWidget*>(name);
            QVERIFY2(widget, name);
            // Labels and buttons have no common class with text(), but both have a "text"
            // property, so one loop serves them all.
            const QString shown = widget->property("text").toString();
            QCOMPARE(shown, QString::fromUtf8(text));
        }
        // A screen reader reads the access key's button without its "&", and the picture by
        // what it shows.
        const struct {
            const char* name;
            const char* spoken;
        } spoken[] = {
            {"cmdSysInfo", "Información..."}, {"cmdOK", "Aceptar"}, {"Image1", "Resistencia"}};
        for (const auto& [name, text] : spoken) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(about->findChild<QWidget*>(name));
            QVERIFY2(accessible, name);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(text));
        }
        const auto* image = about->findChild<QLabel*>("Image1");
        QVERIFY(image && !image->pixmap().isNull());
        QCOMPARE(image->pixmap().size(), QSize(83, 80));
    }

    void closedByAceptarEnterAndEscape_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("click on Aceptar") << 0;
        QTest::newRow("Enter, the default button") << 1;
        QTest::newRow("Esc, the cancel button") << 2;
    }
    void closedByAceptarEnterAndEscape() {
        QFETCH(int, how);
        clickQuestionMark();
        QPointer<frmAbout> about = openDialog();
        QVERIFY(about);
        // Until the window is active there is no focus widget to compare, and keys may go astray.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget*>("cmdOK"));
        if (how == 0)
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(about, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        // The QPointer turns null when the dialog is destroyed, which may take a turn of the event
        // loop.
        TRY_VERIFY(about.isNull()); // unloaded, not only hidden
        QVERIFY(m_form->isVisible());
    }

    void tabGoesFromAceptarToInformacion() {
        clickQuestionMark();
        frmAbout* about = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget*>("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget*>("cmdSysInfo"));
    }

    void openDialogKeepsTheProgramAliveAfterForm1Closes() {
        // Connected before anything closes, so that an early signal would be counted.
        QSignalSpy lastUnloaded(m_windows.get(), &windows::qt::LoadedWindows::lastUnloaded);
        clickQuestionMark();
        QPointer<frmAbout> about = openDialog();
        QVERIFY(about);
        QVERIFY(m_form->close());
        // Unloading is waited for; the one window left is the dialog. From here on m_form must not
        // be used, as Form1 has been unloaded.
        TRY_COMPARE(m_windows->count(), 1);
        // The signal that ends the program has to hold back until the dialog goes too.
        QCOMPARE(lastUnloaded.count(), 0);
        QVERIFY(about->isVisible());
        QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        TRY_COMPARE(lastUnloaded.count(), 1);
        QCOMPARE(m_windows->count(), 0);
    }

    void informacionStartsTheProgramTheRegistryNames() {
        const std::string kProgram = "C:\\Program Files\\msinfo32.exe";
        tests::FakePlatform platform;
        // The string is stored with its closing null, as Windows usually keeps REG_SZ data. The
        // path compared below has none, so the launcher must drop it.
        platform.fakeRegistry.addValue(runtime::kHkeyLocalMachine, kPathKey, "PATH",
                                       {runtime::kRegSz, kProgram + '\0'});
        // The program also has to exist as a file in the fake platform.
        platform.files.insert(kProgram);
        // Declared after the platform it uses, and so destroyed before it.
        frmAbout about(platform);
        about.show();
        // In place before the click, so that an unexpected error box is recorded and closed
        // instead of blocking the test.
        tests::MessageBoxCloser closer;
        QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(platform.started.size(), std::size_t{1});
        QCOMPARE(platform.started[0].path, kProgram);
        QVERIFY(closer.seen.empty());
    }

    void informacionReportsAnUnavailableProgramAndStaysOpen() {
        tests::FakePlatform platform; // an empty registry: neither lookup finds anything
        frmAbout about(platform);
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        tests::MessageBoxCloser closer;
        // The access key of "&Información...", typed into the window as the system would,
        // so that it goes through the shortcuts.
        QTest::keyClick(about.windowHandle(), Qt::Key_I, Qt::AltModifier);
        // An access key presses the button visibly, so the click comes a moment later.
        TRY_COMPARE(closer.seen.size(), std::size_t{1});
        QCOMPARE(closer.seen[0].text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(closer.seen[0].title, QStringLiteral("Tindaro"));
        QCOMPARE(closer.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(closer.seen[0].buttonCount, 1);
        QVERIFY(closer.seen[0].hasOkButton);
        QVERIFY(closer.seen[0].modal);
        // The failed lookup must end in the message alone, with no attempt to start anything.
        QVERIFY(platform.started.empty());
        QVERIFY(about.isVisible());
    }

private:
    // Callers look for the dialog straight afterwards, so it has to be up by the time the click
    // returns.
    void clickQuestionMark() {
        QTest::mouseClick(m_form->findChild<QPushButton*>("acercade"), Qt::LeftButton);
    }

    std::unique_ptr<windows::qt::LoadedWindows> m_windows;
    // Valid from init() until Form1 is unloaded; it is not cleared then, so each test relies on
    // the fresh one from init().
    windows::qt::Form1* m_form = nullptr;
};

QTEST_MAIN(FrmAboutTest)
#include "frm_about_test.moc"
