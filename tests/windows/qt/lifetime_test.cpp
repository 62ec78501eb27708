// When the program ends: closing Form1, with "Salir" or its close box, unloads it, and the
// program ends once no window of it is loaded. The first part drives the list of loaded
// windows directly, the second the program's own start code up to the end of its event
// loop.

#include "form1_probe.h"
#include "windows/qt/loaded_windows.h"
#include "windows/qt/program.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

class LifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void closingUnloads_data();
    void closingUnloads();
    void anotherWindowKeepsTheProgram();
    void programEnds_data();
    void programEnds();

private:
    static void closeForm(QWidget& form, const QString& how);
    static void processDeletions() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void LifetimeTest::closeForm(QWidget& form, const QString& how) {
    if (how == QLatin1String("Salir"))
        tests::click(form, QStringLiteral("Command1"));
    else
        form.windowHandle()->close(); // what the window manager's close box asks for
}

void LifetimeTest::closingUnloads_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Salir") << QStringLiteral("Salir");
    QTest::newRow("close box") << QStringLiteral("close box");
}

void LifetimeTest::closingUnloads() {
    QFETCH(QString, how);
    windows::LoadedWindows loaded;
    QSignalSpy last(&loaded, &windows::LoadedWindows::lastUnloaded);
    QPointer<windows::Form1> form = new windows::Form1(loaded);
    loaded.load(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(loaded.count(), 1);

    closeForm(*form, how);
    processDeletions();
    QVERIFY(form.isNull());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(last.count(), 1);
}

void LifetimeTest::anotherWindowKeepsTheProgram() {
    // A second loaded window, as the About dialog will be, outlives Form1 and alone decides
    // the end.
    windows::LoadedWindows loaded;
    QSignalSpy last(&loaded, &windows::LoadedWindows::lastUnloaded);
    QPointer<windows::Form1> form = new windows::Form1(loaded);
    QPointer<QWidget> other = new QWidget;
    loaded.load(*form);
    loaded.load(*other);
    form->show();
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    closeForm(*form, QStringLiteral("Salir"));
    processDeletions();
    QVERIFY(form.isNull());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(last.count(), 0);

    other->close();
    processDeletions();
    QVERIFY(other.isNull());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(last.count(), 1);
}

void LifetimeTest::programEnds_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Salir") << QStringLiteral("Salir");
    QTest::newRow("close box") << QStringLiteral("close box");
}

void LifetimeTest::programEnds() {
    QFETCH(QString, how);
    QString seenTitle;
    bool closed = false;
    // Once the loop runs, close the window the program showed; runProgram() returns only
    // if that ends the program (a hang here is ctest's timeout, and a failure).
    QTimer::singleShot(0, qApp, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Form1") && window->isVisible()) {
                seenTitle = window->windowTitle();
                closeForm(*window, how);
                closed = true;
            }
        }
        if (!closed)
            QCoreApplication::exit(99);
    });
    const int code = windows::runProgram(*qApp);
    QCOMPARE(code, 0);
    QVERIFY(closed);
    QCOMPARE(seenTitle, QStringLiteral("Tindaro"));
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != QLatin1String("Form1"));
}

QTEST_MAIN(LifetimeTest)
#include "lifetime_test.moc"
