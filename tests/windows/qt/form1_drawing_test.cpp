// Form1 as drawn before any click: its size and kind of window, where every control sits,
// what it says, the colours a grab shows, and what an accessibility client reads.

#include "expected_layout.h"
#include "form1_probe.h"
#include "shown_form1.h"
#include "windows/qt/loaded_windows.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using tests::kExpectedControls;
using tests::kExpectedOptions;

// Compares a freshly shown Form1 with fixed expectations: the tables of expected_layout.h and the
// rows written out here. Qt Test pairs a slot with the one of the same name plus _data, and runs
// it once per row that slot adds. Around each run, init() shows the form and cleanup() resets it,
// so the tests share m_form but do not build on one another. Widgets are looked up by object name
// among the form's direct children, and colours are read from grabbed images. The last test is the
// one that clicks, to compare the signals sent with the marks that change.
class Form1DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clientSize();
    void windowKind();
    void controlGeometry_data();
    void controlGeometry();
    void optionGeometry_data();
    void optionGeometry();
    void captions_data();
    void captions();
    void optionColours_data();
    void optionColours();
    void captionInk_data();
    void captionInk();
    void lines_data();
    void lines();
    void resultLabelsRightAligned_data();
    void resultLabelsRightAligned();
    void unitLabelsAtStart_data();
    void unitLabelsAtStart();
    void toolTips_data();
    void toolTips();
    void accessibleOptions_data();
    void accessibleOptions();
    void drawingFiresNoHandler();

private:
    tests::ShownForm1 m_form;
};

// Runs once before the other tests; a failure here makes Qt Test skip them rather than report a
// string of wrong pixels.
void Form1DrawingTest::initTestCase() {
    // Every pixel figure below is for 96 DPI; the offscreen platform's screen has it.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    // With a ratio of 1, a widget coordinate is also a pixel index in a grab. At 2 the grab would
    // be 1010 by 786, and pixelColor(336, 200) would read the form's point (168, 100).
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

void Form1DrawingTest::init() {
    m_form.show();
    // Showing a window is asynchronous, so the test waits until it is exposed before measuring or
    // grabbing. A failure in init() skips the test body.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Runs after a failed test too, so the next row does not start from what this one left.
void Form1DrawingTest::cleanup() {
    m_form.reset();
}

void Form1DrawingTest::clientSize() {
    QCOMPARE(m_form->size(), QSize(505, 393));
    // Minimum and maximum both equal to the size mean the user cannot resize the window.
    QCOMPARE(m_form->minimumSize(), QSize(505, 393));
    QCOMPARE(m_form->maximumSize(), QSize(505, 393));
    QCOMPARE(m_form->grab().size(), QSize(505, 393));
}

void Form1DrawingTest::windowKind() {
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Tindaro"));
    const Qt::WindowFlags flags = m_form->windowFlags();
    // The window type is a value of several bits, not one flag: Qt::Tool contains the bits of
    // Qt::Window, Qt::Dialog and Qt::Popup. Masking and comparing the whole value tells it from
    // those, which testFlag() would not.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // This hint turns off the default title bar hints, so the close button has to be asked for by
    // its own flag.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QPixmap icon = m_form->windowIcon().pixmap(32, 32);
    // QIcon may return a smaller pixmap than the one asked for. Checking the size first keeps the
    // coordinates below inside the image and on the expected parts of the drawing.
    QCOMPARE(icon.size(), QSize(32, 32));
    // A card with a chip on it, on a clear ground: not one flat square.
    const QImage image = icon.toImage();
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(8, 14).alpha(), 255);
    QCOMPARE(image.pixelColor(24, 8).alpha(), 255);
    QVERIFY(image.pixelColor(8, 14) != image.pixelColor(24, 8));
}

void Form1DrawingTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The control's name is also the row's tag, so a failure report says which widget is
    // misplaced.
    for (const tests::ExpectedControl& control : kExpectedControls)
        QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.pixels;
}

void Form1DrawingTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QWidget* widget = tests::widgetOf(*m_form, name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // geometry() is relative to the parent, and widgetOf() finds direct children only, so these
    // are coordinates in the form's client area.
    QCOMPARE(widget->geometry(), pixels);
}

void Form1DrawingTest::optionGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The rectangle comes from expectedOptionRect(), as in optionColours_data(), so position and
    // colour are tested against the same figures.
    for (const tests::ExpectedOption& option : kExpectedOptions)
        QTest::newRow(option.name)
            << QString::fromLatin1(option.name) << tests::expectedOptionRect(option);
}

void Form1DrawingTest::optionGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QWidget* widget = tests::widgetOf(*m_form, name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->geometry(), pixels);
}

void Form1DrawingTest::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    for (const tests::ExpectedControl& control : kExpectedControls) {
        // A null caption marks a control with no text to compare, and it gets no row. Control
        // captions are decoded as UTF-8 but option captions below as Latin-1, so a non-ASCII
        // letter saved as UTF-8 in an option's caption would come out as two or more characters.
        if (control.caption != nullptr)
            QTest::newRow(control.name)
                << QString::fromLatin1(control.name) << QString::fromUtf8(control.caption);
    }
    for (const tests::ExpectedOption& option : kExpectedOptions)
        QTest::newRow(option.name)
            << QString::fromLatin1(option.name) << QString::fromLatin1(option.caption);
}

void Form1DrawingTest::captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* widget = tests::widgetOf(*m_form, name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // QLabel and QAbstractButton share no base class that has text(), so each is tried in turn. A
    // widget of another kind fails instead of passing unread.
    if (const auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), caption);
    else
        QFAIL("neither a label nor a button");
}

void Form1DrawingTest::optionColours_data() {
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QColor>("background");
    for (const tests::ExpectedOption& option : kExpectedOptions)
        QTest::newRow(option.name) << tests::expectedOptionRect(option) << option.background;
}

void Form1DrawingTest::optionColours() {
    QFETCH(QRect, pixels);
    QFETCH(QColor, background);
    // The whole form is grabbed, not the single option, so overlapping neighbours show as the user
    // sees them and the points are in form coordinates.
    const QImage grab = m_form->grab().toImage();
    // Clear of the mark and of the caption: the top-left corner and the right end of the
    // middle row. The bottom row is left out, the next row's option covers it.
    for (const QPoint point :
         {pixels.topLeft() + QPoint(2, 2), QPoint(pixels.right() - 2, pixels.center().y()),
          QPoint(pixels.center().x(), pixels.top() + 2)}) {
        // rgb() reports every colour as opaque, so only red, green and blue are compared, not
        // alpha.
        QCOMPARE(grab.pixelColor(point).rgb(), background.rgb());
    }
}

void Form1DrawingTest::captionInk_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("lightText");
    QTest::newRow("negro2: white on black") << QStringLiteral("negro2") << true;
    QTest::newRow("negro3: white on black") << QStringLiteral("negro3") << true;
    QTest::newRow("rojo1: default text on red") << QStringLiteral("rojo1") << false;
    QTest::newRow("blanco1: default text on white") << QStringLiteral("blanco1") << false;
    QTest::newRow("azul2: default text on blue, disabled") << QStringLiteral("azul2") << false;
}

void Form1DrawingTest::captionInk() {
    QFETCH(QString, name);
    QFETCH(bool, lightText);
    QWidget* option = tests::widgetOf(*m_form, name);
    QVERIFY(option != nullptr);
    // Grabbing the option alone puts its top-left corner at (0, 0), which the fixed ranges of the
    // loops rely on.
    const QImage grab = option->grab().toImage();
    // The caption stands right of the mark, in the middle rows.
    int lightest = 0;
    // Both start at the wrong extreme, so the first pixel replaces them. If the option were too
    // narrow to scan, 0 and 255 would remain and fail either check.
    int darkest = 255;
    for (int y = 8; y < 25; ++y) {
        for (int x = 20; x < grab.width() - 2; ++x) {
            const QColor pixel = grab.pixelColor(x, y);
            // A pixel is light only if its weakest channel is high, and dark only if its strongest
            // is low. Pure red (255, 0, 0) gives low 0 and high 255, so a coloured ground counts
            // as neither and only the caption can decide.
            const int low = std::min({pixel.red(), pixel.green(), pixel.blue()});
            const int high = std::max({pixel.red(), pixel.green(), pixel.blue()});
            lightest = std::max(lightest, low);
            darkest = std::min(darkest, high);
        }
    }
    // The limit is well short of pure white or black because thin, smoothed strokes may not reach
    // the full text colour in any pixel.
    if (lightText)
        QVERIFY2(lightest > 120, qPrintable(QString::number(lightest)));
    else
        QVERIFY2(darkest < 120, qPrintable(QString::number(darkest)));
}

void Form1DrawingTest::lines_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("onLine");
    QTest::newRow("Line1 near the top") << QPoint(336, 2) << true;
    QTest::newRow("Line1 in the middle") << QPoint(336, 200) << true;
    QTest::newRow("Line1 at the bottom") << QPoint(336, 391) << true;
    QTest::newRow("Line2 at its left end") << QPoint(337, 160) << true;
    QTest::newRow("Line2 in the middle") << QPoint(420, 160) << true;
    QTest::newRow("Line2 near its right end") << QPoint(503, 160) << true;
    // These two points lie two pixels off the lines, x 338 against 336 and y 162 against 160, so a
    // line drawn too thick fails.
    QTest::newRow("beside Line1") << QPoint(338, 200) << false;
    QTest::newRow("under Line2") << QPoint(420, 162) << false;
}

void Form1DrawingTest::lines() {
    QFETCH(QPoint, point);
    QFETCH(bool, onLine);
    const QImage grab = m_form->grab().toImage();
    const QColor lineColour = m_form->palette().color(QPalette::WindowText);
    const QColor windowColour = m_form->palette().color(QPalette::Window);
    // The expected colours come from the form's own palette, so the test holds under any theme
    // where the two differ.
    QCOMPARE(grab.pixelColor(point).rgb(), (onLine ? lineColour : windowColour).rgb());
}

void Form1DrawingTest::resultLabelsRightAligned_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Labeld", "ko", "mo", "tol", "max", "min"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void Form1DrawingTest::resultLabelsRightAligned() {
    QFETCH(QString, name);
    // qobject_cast passes null through, so one check covers both a missing widget and one that is
    // not a label.
    const auto* label = qobject_cast<QLabel*>(tests::widgetOf(*m_form, name));
    QVERIFY(label != nullptr);
    QVERIFY(label->alignment().testFlag(Qt::AlignRight));
    QVERIFY(label->text().isEmpty());
}

void Form1DrawingTest::unitLabelsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Label18 k beside max, hidden") << QStringLiteral("Label18") << false;
    QTest::newRow("Label21 M beside max, hidden") << QStringLiteral("Label21") << false;
    QTest::newRow("Label19 k beside min, hidden") << QStringLiteral("Label19") << false;
    QTest::newRow("Label20 M beside min, hidden") << QStringLiteral("Label20") << false;
    QTest::newRow("Label9 k of the k row, always") << QStringLiteral("Label9") << true;
    QTest::newRow("Label10 M of the M row, always") << QStringLiteral("Label10") << true;
    QTest::newRow("Label8 ohm of the k row, always") << QStringLiteral("Label8") << true;
    QTest::newRow("Label7 ohm of the M row, always") << QStringLiteral("Label7") << true;
}

void Form1DrawingTest::unitLabelsAtStart() {
    QFETCH(QString, name);
    QFETCH(bool, shown);
    QWidget* label = tests::widgetOf(*m_form, name);
    QVERIFY(label != nullptr);
    // unitLetterShown() returns an empty string both for a hidden label and for a visible one
    // without text, so this line alone does not tell the two apart.
    QCOMPARE(tests::unitLetterShown(*m_form, name).isEmpty(), !shown);
    // A letter not shown yet is still a visible object to a screen reader: one that reads
    // the window now keeps that state, and would never learn that the letter came.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible != nullptr);
    // With the check above, this settles how a letter is kept back: the label stays visible with
    // empty text, since a hidden widget would report itself invisible.
    QVERIFY(!accessible->state().invisible);
}

void Form1DrawingTest::toolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("acercade") << QStringLiteral("acercade") << QStringLiteral("Acerca de");
    // The empty rows check that these buttons have no tool tip; QString compares null and empty as
    // equal.
    QTest::newRow("otra") << QStringLiteral("otra") << QString();
    QTest::newRow("Command1") << QStringLiteral("Command1") << QString();
}

void Form1DrawingTest::toolTips() {
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    const QWidget* button = tests::widgetOf(*m_form, name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->toolTip(), toolTip);
}

void Form1DrawingTest::accessibleOptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    for (const tests::ExpectedOption& option : kExpectedOptions)
        QTest::newRow(option.name)
            << QString::fromLatin1(option.name) << QString::fromLatin1(option.caption)
            << QString::fromLatin1(option.heading);
}

void Form1DrawingTest::accessibleOptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QWidget* option = tests::widgetOf(*m_form, name);
    QVERIFY(option != nullptr);
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QCOMPARE(face->text(QAccessible::Name), caption);
    QCOMPARE(face->text(QAccessible::Description), heading);
    QVERIFY(face->state().checkable);
    QVERIFY(!face->state().checked);
    // disabled is a one-bit field, to which QCOMPARE cannot bind a reference; the cast makes a
    // plain bool of it.
    QCOMPARE(bool(face->state().disabled), !option->isEnabled());
    // Without an action interface, an assistive client could read the option but not press it.
    QVERIFY(face->actionInterface() != nullptr);
}

void Form1DrawingTest::drawingFiresNoHandler() {
    // The model marks and unmarks options and shows and hides them; none of that may look
    // like a user's action to anyone listening.
    auto* rojo1 = qobject_cast<QAbstractButton*>(tests::widgetOf(*m_form, "rojo1"));
    auto* rojo2 = qobject_cast<QAbstractButton*>(tests::widgetOf(*m_form, "rojo2"));
    QVERIFY(rojo1 && rojo2);
    // The spies are attached before the first click, so they count every signal from there on.
    QSignalSpy toggled1(rojo1, &QAbstractButton::toggled);
    QSignalSpy toggled2(rojo2, &QAbstractButton::toggled);
    QSignalSpy clicked1(rojo1, &QAbstractButton::clicked);
    QSignalSpy clicked2(rojo2, &QAbstractButton::clicked);

    // The order matters: click() returns false for a disabled option, and rojo2 is on offer only
    // once rojo1 has been chosen.
    QVERIFY(tests::click(*m_form, "rojo1"));
    QVERIFY(rojo1->isChecked());
    QVERIFY(tests::click(*m_form, "rojo2"));
    QVERIFY(!rojo1->isChecked());
    QVERIFY(rojo2->isChecked());

    QCOMPARE(clicked1.count(), 1);
    QCOMPARE(clicked2.count(), 1);
    // The marks changed three times, rojo1 on and off and rojo2 on, and a QAbstractButton normally
    // emits toggled at each change. Zero here shows that the marks are set without that signal,
    // while each click is still reported once.
    QCOMPARE(toggled1.count(), 0);
    QCOMPARE(toggled2.count(), 0);
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Form1DrawingTest)
#include "form1_drawing_test.moc"
