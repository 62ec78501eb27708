// When the program ends: closing Form1, with "Salir" or its close box, unloads it, and the
// program ends once no window of it is loaded. The first part drives the list of loaded
// windows directly, the second the program's own start code up to the end of its event
// loop, the third a fault inside the program: a box says why, after its windows have gone,
// and the exit code says it failed.

#include "form1_probe.h"
#include "inside_the_box.h"
#include "windows/qt/failure_barrier.h"
#include "windows/qt/loaded_windows.h"
#include "windows/qt/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

// An object whose every event's handler throws.
class EventThrower : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent*) override { throw std::runtime_error("the event's handler failed"); }
};

// An event that Qt's own dispatch code fails on, before any handler or notify() sees it, as
// a failed allocation inside Qt would: its hook on every event throws for this one.
const auto kQtFaultEvent = static_cast<QEvent::Type>(QEvent::User + 1);
bool qtCodeThrows(void** notified) {
    if (static_cast<QEvent*>(notified[1])->type() == kQtFaultEvent)
        throw std::runtime_error("Qt's own event code failed");
    return false;
}

class LifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void closingUnloads_data();
    void closingUnloads();
    void anotherWindowKeepsTheProgram();
    void programEnds_data();
    void programEnds();
    void aFaultIsShownAndEndsTheProgram_data();
    void aFaultIsShownAndEndsTheProgram();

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
    windows::qt::LoadedWindows loaded;
    QSignalSpy last(&loaded, &windows::qt::LoadedWindows::lastUnloaded);
    QPointer<windows::qt::Form1> form = new windows::qt::Form1(loaded);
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
    windows::qt::LoadedWindows loaded;
    QSignalSpy last(&loaded, &windows::qt::LoadedWindows::lastUnloaded);
    QPointer<windows::qt::Form1> form = new windows::qt::Form1(loaded);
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
    const int code = windows::qt::runProgram(*static_cast<windows::qt::ProgramApplication*>(qApp));
    QCOMPARE(code, 0);
    QVERIFY(closed);
    QCOMPARE(seenTitle, QStringLiteral("Tindaro"));
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != QLatin1String("Form1"));
}

void LifetimeTest::aFaultIsShownAndEndsTheProgram_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("exitCode");
    const QString internal =
        QStringLiteral("Tindaro encontró un error interno y tiene que cerrarse.");
    QTest::newRow("a click's handler throws")
        << QStringLiteral("click") << internal << QStringLiteral("the click's handler failed") << 3;
    QTest::newRow("a handler throws what is no exception")
        << QStringLiteral("unknown") << internal << QStringLiteral("an exception of unknown type")
        << 3;
    QTest::newRow("an event's handler throws, unguarded")
        << QStringLiteral("event") << internal << QStringLiteral("the event's handler failed") << 3;
    QTest::newRow("Qt's own event code throws, outside every handler")
        << QStringLiteral("qt") << internal << QStringLiteral("Qt's own event code failed") << 3;
    QTest::newRow("a start-up step fails")
        << QStringLiteral("start") << QStringLiteral("Tindaro no pudo iniciarse.")
        << QStringLiteral("no window could be made") << 2;
}

// The program's start and loop around a window that fails on purpose: a button whose click
// handler throws, clicked once the loop runs, or a start that throws after a window is up.
void LifetimeTest::aFaultIsShownAndEndsTheProgram() {
    QFETCH(QString, fault);
    QFETCH(QString, prompt);
    QFETCH(QString, reason);
    QFETCH(int, exitCode);
    QString title;
    QString text;
    int buttons = 0;
    QStringList windowsBehind;
    const tests::InsideTheBox inside([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        buttons = static_cast<int>(box.buttons().size());
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &box && window->isVisible())
                windowsBehind << window->objectName();
        }
        box.button(QMessageBox::Ok)->click();
    });
    // A barrier that leaves the loop running would otherwise hold the test until Qt Test's
    // own time limit, saying nothing of what it saw.
    QString stillRunning;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        QStringList up;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                up << window->objectName();
        }
        stillRunning = QStringLiteral("the program still ran 20 s after the fault; box seen: ") +
                       (title.isEmpty() ? QStringLiteral("none") : text) +
                       QStringLiteral("; windows up: ") + up.join(QStringLiteral(", "));
        QCoreApplication::exit(98);
    });
    deadline.start(20000);
    auto& app = *static_cast<windows::qt::ProgramApplication*>(qApp);
    const int code = app.run([&fault](windows::qt::LoadedWindows& loaded) {
        auto* window = new QPushButton(QStringLiteral("Otra vez!"));
        window->setObjectName(QStringLiteral("faulty"));
        loaded.load(*window);
        // As the program's own handlers run, inside its barrier.
        QObject::connect(window, &QPushButton::clicked, window, [&fault] {
            windows::qt::guarded([&fault] {
                if (fault == QLatin1String("unknown"))
                    throw 42;
                throw std::runtime_error("the click's handler failed");
            });
        });
        window->show();
        if (fault == QLatin1String("start"))
            throw std::runtime_error("no window could be made");
        if (fault == QLatin1String("qt")) {
            QInternal::registerCallback(QInternal::EventNotifyCallback, qtCodeThrows);
            QCoreApplication::postEvent(window, new QEvent(kQtFaultEvent));
        } else if (fault == QLatin1String("event")) {
            // An event handler that throws with no guard of its own, as Qt's might: the
            // application's notify() stops it.
            auto* thrower = new EventThrower(window);
            QCoreApplication::postEvent(thrower, new QEvent(QEvent::User));
        } else {
            QTimer::singleShot(0, window, [window] { QTest::mouseClick(window, Qt::LeftButton); });
        }
    });
    deadline.stop();
    QInternal::unregisterCallback(QInternal::EventNotifyCallback, qtCodeThrows);
    QVERIFY2(stillRunning.isEmpty(), qPrintable(stillRunning));
    QCOMPARE(code, exitCode);
    QCOMPARE(title, QStringLiteral("Tindaro"));
    QVERIFY2(text.startsWith(prompt + QStringLiteral("\n\n")), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(buttons, 1);
    // By the time the box says so, the program's windows are gone.
    QCOMPARE(windowsBehind, QStringList{});
}

// The program's own application, whose barrier the last test checks.
int main(int argc, char* argv[]) {
    windows::qt::ProgramApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    LifetimeTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "lifetime_test.moc"
