// The keyboard on Form1: the first focus and Tab walk the tab order over what is visible
// and enabled without selecting anything, the arrows move the focus among the options on
// offer, and Space selects the focused option and runs its handler.

#include "box_watchdog.h"
#include "expected_layout.h"
#include "form1_probe.h"
#include "inside_the_box.h"
#include "shown_form1.h"
#include "try_until.h"
#include "windows/qt/loaded_windows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

class Form1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstFocusSelectsNothing();
    void tabOrder_data();
    void tabOrder();
    void arrowsMoveTheFocusOnly_data();
    void arrowsMoveTheFocusOnly();
    void spaceSelects_data();
    void spaceSelects();
    void focusFollowsTheReading();
    void eachChoiceMovesTheFocusOnce_data();
    void eachChoiceMovesTheFocusOnce();
    void theBoxClosesByKeyWhereverItWasClicked_data();
    void theBoxClosesByKeyWhereverItWasClicked();

private:
    // Returns a readable placeholder when nothing has the focus, so a failed comparison shows that
    // instead of an empty name.
    QString focused() const {
        const QWidget* widget = QApplication::focusWidget();
        return widget == nullptr ? QStringLiteral("<none>") : widget->objectName();
    }
    // Reports whether the focus really arrived: a disabled or hidden widget does not take it, and
    // a test that went on would send its keys to the wrong place.
    bool focus(const QString& name) {
        QWidget* widget = tests::widgetOf(*m_form, name);
        if (widget == nullptr)
            return false;
        widget->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget() == widget;
    }

    std::unique_ptr<tests::BoxWatchdog> m_watchdog;
    tests::ShownForm1 m_form;
};

void Form1KeyboardTest::init() {
    // No key here opens a box; one that does fails the test instead of holding it.
    m_watchdog = std::make_unique<tests::BoxWatchdog>();
    m_form.show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void Form1KeyboardTest::cleanup() {
    m_form.reset();
    const QStringList leftOpen = m_watchdog->leftOpen();
    const QString report = m_watchdog->report();
    m_watchdog.reset();
    QVERIFY2(leftOpen.isEmpty(), qPrintable(report));
}

void Form1KeyboardTest::firstFocusSelectsNothing() {
    QCOMPARE(focused(), QStringLiteral("violeta1"));
    QVERIFY(tests::drawnDifferences(*m_form, reader::ControlModel()).isEmpty());
    for (const QAbstractButton* option : m_form->findChildren<windows::qt::OptionButton*>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    QVERIFY(!tests::widgetOf(*m_form, "negro2")->isEnabled());
}

// clicks brings the form to a band, from takes the focus, and visits names each stop after one
// more press of key. The expected stops are kExpectedTabOrder with the disabled widgets left out.
void Form1KeyboardTest::tabOrder_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("visits");

    // After Command1 the table has oro2, which is not on offer yet, so blanco1 is next. The
    // options between blanco1 and gris1 belong to later bands and are skipped as well.
    QTest::newRow("band 1, Tab: band 1 and the buttons, round to the start")
        << QStringList{} << QStringLiteral("violeta1") << int(Qt::Key_Tab)
        << QStringList{"azul1", "verde1",   "amarillo1", "naranja1", "rojo1", "cafe1",
                       "otra",  "acercade", "Command1",  "blanco1",  "gris1", "violeta1"};
    // Going back from violeta1, the first in the table, wraps to the end, where gris1 is the last
    // widget enabled.
    QTest::newRow("band 1, Backtab: the same way back")
        << QStringList{} << QStringLiteral("violeta1") << int(Qt::Key_Backtab)
        << QStringList{"gris1", "blanco1", "Command1", "acercade", "otra", "cafe1", "rojo1"};
    // The rest of band 1 is skipped along with rojo1: blanco1 is missing between Command1 and
    // blanco2, and after rojo2 the walk wraps straight to otra.
    QTest::newRow("band 2, Tab: the chosen rojo1 is disabled and skipped")
        << QStringList{"rojo1"} << QStringLiteral("otra") << int(Qt::Key_Tab)
        << QStringList{"acercade", "Command1", "blanco2", "verde2", "gris2",
                       "negro2",   "violeta2", "cafe2",   "azul2",  "amarillo2",
                       "naranja2", "rojo2",    "otra"};
    QTest::newRow("band 4, Tab: the two tolerances and the buttons")
        << QStringList{"rojo1", "rojo2", "rojo3"} << QStringLiteral("otra") << int(Qt::Key_Tab)
        << QStringList{"acercade", "Command1", "oro2", "plata2", "otra"};
    // A complete reading leaves no option enabled, so the walk goes round the three buttons.
    QTest::newRow("result, Tab: only the buttons")
        << QStringList{"rojo1", "rojo2", "rojo3", "oro2"} << QStringLiteral("otra")
        << int(Qt::Key_Tab) << QStringList{"acercade", "Command1", "otra"};
}

void Form1KeyboardTest::tabOrder() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QStringList, visits);

    QVERIFY(tests::clickAll(*m_form, clicks));
    QVERIFY(focus(from));
    for (const QString& expected : visits) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(focused(), expected);
    }
    // The keys chose nothing.
    QVERIFY(tests::drawnDifferences(*m_form, tests::readingAfter(clicks)).isEmpty());
}

void Form1KeyboardTest::arrowsMoveTheFocusOnly_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    // Each list is one click longer than the one before, and each click puts the next band on
    // offer.
    const QStringList band1;
    const QStringList band2{"rojo1"};
    const QStringList band3{"rojo1", "rojo2"};
    const QStringList band4{"rojo1", "rojo2", "rojo3"};
    // The arrows follow the rows on the form and not the tab order: violeta1 is on row 7 and gris1
    // on row 8, while Tab from violeta1 goes to azul1.
    QTest::newRow("band 1: Down from violeta1 to gris1")
        << band1 << QStringLiteral("violeta1") << int(Qt::Key_Down) << QStringLiteral("gris1");
    QTest::newRow("band 1: Up from violeta1 to azul1")
        << band1 << QStringLiteral("violeta1") << int(Qt::Key_Up) << QStringLiteral("azul1");
    QTest::newRow("band 1: Right steps down like Down")
        << band1 << QStringLiteral("rojo1") << int(Qt::Key_Right) << QStringLiteral("naranja1");
    QTest::newRow("band 1: Left steps up like Up")
        << band1 << QStringLiteral("rojo1") << int(Qt::Key_Left) << QStringLiteral("cafe1");
    // Band 1 has no black option, so the wrap from row 9 lands on row 1; in band 2 the same wrap
    // runs between rows 9 and 0.
    QTest::newRow("band 1: Down from blanco1 wraps to cafe1")
        << band1 << QStringLiteral("blanco1") << int(Qt::Key_Down) << QStringLiteral("cafe1");
    QTest::newRow("band 1: Up from cafe1 wraps to blanco1")
        << band1 << QStringLiteral("cafe1") << int(Qt::Key_Up) << QStringLiteral("blanco1");
    QTest::newRow("band 2: Down from negro2 to cafe2")
        << band2 << QStringLiteral("negro2") << int(Qt::Key_Down) << QStringLiteral("cafe2");
    QTest::newRow("band 2: Up from negro2 wraps to blanco2")
        << band2 << QStringLiteral("negro2") << int(Qt::Key_Up) << QStringLiteral("blanco2");
    QTest::newRow("band 3: Down from azul3 to dorado1 on the violet row")
        << band3 << QStringLiteral("azul3") << int(Qt::Key_Down) << QStringLiteral("dorado1");
    QTest::newRow("band 3: Down from dorado1 wraps to negro3")
        << band3 << QStringLiteral("dorado1") << int(Qt::Key_Down) << QStringLiteral("negro3");
    QTest::newRow("band 4: Down from oro2 to plata2")
        << band4 << QStringLiteral("oro2") << int(Qt::Key_Down) << QStringLiteral("plata2");
    QTest::newRow("band 4: Down from plata2 wraps to oro2")
        << band4 << QStringLiteral("plata2") << int(Qt::Key_Down) << QStringLiteral("oro2");
}

void Form1KeyboardTest::arrowsMoveTheFocusOnly() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    QVERIFY(tests::clickAll(*m_form, clicks));
    QVERIFY(focus(from));
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(focused(), to);
    QVERIFY(tests::drawnDifferences(*m_form, tests::readingAfter(clicks)).isEmpty());
}

// An empty nowOffered skips the check for a newly enabled option, as when band 4 completes the
// reading. An empty labeld means that no result may be shown yet.
void Form1KeyboardTest::spaceSelects_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("nowOffered"); // an option the handler puts on offer
    QTest::addColumn<QString>("labeld");

    QTest::newRow("band 1: amarillo1")
        << QStringList{} << QStringLiteral("amarillo1") << QStringLiteral("violeta2") << QString();
    QTest::newRow("band 2: violeta2") << QStringList{"amarillo1"} << QStringLiteral("violeta2")
                                      << QStringLiteral("rojo3") << QString();
    QTest::newRow("band 3: dorado1")
        << QStringList{"amarillo1", "violeta2"} << QStringLiteral("dorado1")
        << QStringLiteral("oro2") << QString();
    // Yellow is 4, violet is 7 and red as the third band multiplies by 100, so 47 x 100 gives
    // 4700.
    QTest::newRow("band 4: oro2 completes the reading")
        << QStringList{"amarillo1", "violeta2", "rojo3"} << QStringLiteral("oro2") << QString()
        << QStringLiteral("4700");
    // otra takes band 2 off offer again, so choosing the same rojo1 a second time must run its
    // handler once more.
    QTest::newRow("band 1 after a reset: the marked rojo1 again")
        << QStringList{"rojo1", "otra"} << QStringLiteral("rojo1") << QStringLiteral("negro2")
        << QString();
}

void Form1KeyboardTest::spaceSelects() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, option);
    QFETCH(QString, nowOffered);
    QFETCH(QString, labeld);

    QVERIFY(tests::clickAll(*m_form, clicks));
    if (!nowOffered.isEmpty())
        QVERIFY(!tests::widgetOf(*m_form, nowOffered)->isEnabled());
    QVERIFY(focus(option));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    const auto* widget = qobject_cast<QAbstractButton*>(tests::widgetOf(*m_form, option));
    QVERIFY(widget->isChecked());
    QVERIFY(!widget->isEnabled());
    if (!nowOffered.isEmpty())
        QVERIFY(tests::widgetOf(*m_form, nowOffered)->isEnabled());
    QCOMPARE(tests::captionOf(*m_form, "Labeld"), labeld);
    QVERIFY(tests::drawnDifferences(*m_form, tests::readingAfter(clicks + QStringList{option}))
                .isEmpty());
}

void Form1KeyboardTest::focusFollowsTheReading() {
    // Space on a band's option disables it; the focus goes on to the band now offered,
    // first in tab order, and selects nothing there.
    QVERIFY(focus(QStringLiteral("amarillo1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // blanco2 is the first band 2 option in the tab order table. The next enabled widget after
    // amarillo1 would have been otra, so the focus does not simply move one step on.
    QCOMPARE(focused(), QStringLiteral("blanco2"));
    QVERIFY(!qobject_cast<QAbstractButton*>(tests::widgetOf(*m_form, "blanco2"))->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(focused(), QStringLiteral("naranja3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The search starts from the top of the tab order and not from the widget just used: plata2
    // comes right after naranja3 in the table, but oro2 stands before both.
    QCOMPARE(focused(), QStringLiteral("oro2"));
}

// Every place the focus takes on the way, as a screen reader hears it: an option or button
// of Form1 by its name, the rejected value's box as "box". A choice moves the focus once,
// straight to where the reading goes on (the next band's first option in tab order, "Otra
// vez!" when the reading is complete, band 1 again after the box), never through a
// neighbour. A click brings the focus with it from wherever it was, but gives none to the
// option it takes off offer.
void Form1KeyboardTest::eachChoiceMovesTheFocusOnce_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("path");
    const QStringList good{"naranja1", "blanco2", "naranja3", "oro2"};      // 39 kΩ, in E12
    const QStringList rejected{"amarillo1", "blanco2", "naranja3", "oro2"}; // 49: not in E12
    QTest::newRow("Space, a reading")
        << false << good << QStringList{"blanco2", "naranja3", "oro2", "otra"};
    QTest::newRow("Space, a rejected value")
        << false << rejected << QStringList{"blanco2", "naranja3", "oro2", "box", "violeta1"};
    QTest::newRow("mouse, a reading")
        << true << QStringList{"naranja1", "naranja2", "cafe3", "plata2"} // 330 Ω
        << QStringList{"blanco2", "naranja3", "oro2", "otra"};
    QTest::newRow("mouse, a rejected value")
        << true << QStringList{"amarillo1", "verde2", "rojo3", "plata2"}
        << QStringList{"blanco2", "naranja3", "oro2", "box", "violeta1"};
}

void Form1KeyboardTest::eachChoiceMovesTheFocusOnce() {
    QFETCH(bool, byMouse);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, path);
    QVERIFY(focus(choices.first()));
    QStringList taken;
    const QMetaObject::Connection recording =
        connect(qApp, &QApplication::focusChanged, this, [&taken](QWidget*, QWidget* now) {
            // None while no window of the program is active, as between the box and Form1.
            if (now == nullptr)
                return;
            if (qobject_cast<QMessageBox*>(now->window()) != nullptr)
                taken << QStringLiteral("box");
            else
                taken << now->objectName();
        });
    bool boxShown = false;
    const tests::InsideTheBox inside([&boxShown](QMessageBox& box) {
        boxShown = true;
        // Read first, as a user does: the box has the keyboard before OK is pressed.
        box.activateWindow();
        TRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&box));
        box.button(QMessageBox::Ok)->click();
    });
    for (const QString& choice : choices) {
        if (byMouse)
            QVERIFY(tests::click(*m_form, choice));
        else
            QTest::keyClick(tests::widgetOf(*m_form, choice), Qt::Key_Space);
    }
    if (boxShown) {
        // Form1 active again once the box has gone, as a window manager makes it; the focus
        // is where the reading left it.
        m_form->activateWindow();
        TRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_form.get()));
    }
    disconnect(recording);
    QCOMPARE(taken, path);
}

void Form1KeyboardTest::theBoxClosesByKeyWhereverItWasClicked_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// The rejected value's box: a click on its text, then the key, from inside the box's own
// event loop. A box the key does not close is closed by the watchdog, and fails the test.
void Form1KeyboardTest::theBoxClosesByKeyWhereverItWasClicked() {
    QFETCH(int, key);
    QVERIFY(tests::clickAll(*m_form, {"gris1", "negro2", "rojo3"}));
    bool closedByKey = false;
    const tests::InsideTheBox inside([&closedByKey, key](QMessageBox& box) {
        QPointer<QMessageBox> guarded = &box;
        // As a window manager gives the keyboard to a box that comes up.
        box.activateWindow();
        // The widget's activation, which the keys follow: Qt 6.8 reports the box's window
        // active a moment before it.
        TRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&box));
        auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text != nullptr);
        QTest::mouseClick(text, Qt::LeftButton);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &box, static_cast<Qt::Key>(key));
        closedByKey = !guarded || !guarded->isVisible();
    });
    QVERIFY(tests::clickAll(*m_form, {"oro2"}));
    QVERIFY(closedByKey);
}

QTEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
