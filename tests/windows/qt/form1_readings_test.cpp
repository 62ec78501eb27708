// Whole readings on the live window with real mouse clicks: what the results panel shows,
// the rejected value and its message box, a second click on the option that kept its mark
// after a reset, and the same selection made through the accessibility interface.

#include "form1_probe.h"
#include "message_box_closer.h"
#include "on_event.h"
#include "shown_form1.h"
#include "windows/qt/loaded_windows.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <memory>
#include <utility>

// Drives a shown Form1 by clicking options by name and compares the outcome with what the click
// list should give. Most tests share one path: click, read captions and enabled states, then let
// drawnDifferences compare the window with the state that readingAfter derives from the same
// names. Qt Test runs init() and cleanup() around each data row, so no row inherits marks,
// captions or recorded boxes from the one before. The slots ending in _data fill the table which
// the slot of the same name fetches by column name, so the strings must agree on both sides.
class Form1ReadingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readings_data();
    void readings();
    void directReadingSitsAtTheRight();
    void rejected_data();
    void rejected();
    void reclickAfterReset_data();
    void reclickAfterReset();
    void accessibleAction_data();
    void accessibleAction();
    void accessibleResults();
    void theReadingIsDescribedWhereTheFocusLands();
    void clickAnywhereOnTheOption_data();
    void clickAnywhereOnTheOption();

private:
    // The ink of a label's area in an image of the window: the columns holding pixels
    // darker than the window's ground, or an empty pair when there are none.
    static std::pair<int, int> inkColumns(const QImage& image, const QRect& area);

    // Made anew for each row, so that its seen list holds just the boxes of that row and both "no
    // box" and "exactly one box" can be checked on it.
    std::unique_ptr<tests::MessageBoxCloser> m_closer;
    tests::ShownForm1 m_form;
};

void Form1ReadingsTest::init() {
    // The closer comes before the window, so it is in place for the first click. A modal box with
    // nobody to dismiss it would keep that click from returning.
    m_closer = std::make_unique<tests::MessageBoxCloser>();
    m_form.show();
    // Clicks and screen grabs need a window that is really up. If this fails, Qt Test skips the
    // test body for the row.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void Form1ReadingsTest::cleanup() {
    // Reverse order of init(): the window goes while the closer is still there.
    m_form.reset();
    m_closer.reset();
}

// Scans column by column from the left; with no dark pixel both ends stay -1, which the callers
// test for. The area has to be in the image's own pixels and inside it. The callers pass a label's
// geometry(), which is relative to its parent, so that fits a label placed straight on the window
// and an image at scale 1.
std::pair<int, int> Form1ReadingsTest::inkColumns(const QImage& image, const QRect& area) {
    int first = -1;
    int last = -1;
    // QRect::right() is left + width - 1, the last column inside the area, hence the <= here and
    // for bottom().
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Half of the grey scale: faint antialiased edges of a glyph do not count, so the ink
            // may measure slightly narrower than the drawn text.
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel settles the column; the break leaves only the inner loop.
                break;
            }
        }
    }
    return {first, last};
}

// In each row two colours give the digits, the third the multiplier and the fourth the tolerance
// in per cent. Max and min are expected in the unit of the multiple shown: 47 x 100 = 4700 ohms, 5
// % either way is 4935 and 4465, so the panel reads 4.935 and 4.465 beside a "k".
void Form1ReadingsTest::readings_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("captions"); // Labeld, ko, mo, tol, max, min
    QTest::addColumn<QStringList>("unitsShown");

    // The two labels that carry the unit letter for each scale. Rows below 1000 ohms expect
    // neither pair.
    const QStringList kilo{"Label18", "Label19"};
    const QStringList mega{"Label21", "Label20"};
    QTest::newRow("yellow violet red gold: the typical 4.7 k")
        << QStringList{"amarillo1", "violeta2", "rojo3", "oro2"}
        << QStringList{"4700", "4.7", "", "5", "4.935", "4.465"} << kilo;
    QTest::newRow("brown black orange silver: 10 k")
        << QStringList{"cafe1", "negro2", "naranja3", "plata2"}
        << QStringList{"10000", "10", "", "10", "11", "9"} << kilo;
    // The boundary of the mega scale: exactly 1000000 is shown as 1 in mo, with ko left empty.
    QTest::newRow("brown black green gold: 1 M")
        << QStringList{"cafe1", "negro2", "verde3", "oro2"}
        << QStringList{"1000000", "", "1", "5", "1.05", "0.95"} << mega;
    // 82 with six zeros, the longest direct reading in the table. A tenth of 82 is 8.2, giving
    // 90.2 and 73.8.
    QTest::newRow("grey red blue silver: 82 M, eight digits")
        << QStringList{"gris1", "rojo2", "azul3", "plata2"}
        << QStringList{"82000000", "", "82", "10", "90.2", "73.8"} << mega;
    // Gold as third colour divides by ten: 10 x 0.1 = 1 ohm, and 10 % of it gives 1.1 and 0.9.
    QTest::newRow("brown black gold silver: the gold multiplier")
        << QStringList{"cafe1", "negro2", "dorado1", "plata2"}
        << QStringList{"1", "", "", "10", "1.1", "0.9"} << QStringList{};
    QTest::newRow("yellow violet black gold: plain ohms")
        << QStringList{"amarillo1", "violeta2", "negro3", "oro2"}
        << QStringList{"47", "", "", "5", "49.35", "44.65"} << QStringList{};
    QTest::newRow("red red brown silver: brown adds one zero")
        << QStringList{"rojo1", "rojo2", "cafe3", "plata2"}
        << QStringList{"220", "", "", "10", "242", "198"} << QStringList{};
}

void Form1ReadingsTest::readings() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, unitsShown);

    QVERIFY(tests::clickAll(*m_form, clicks));
    // These values are accepted ones, so no message box may have come up on the way.
    QVERIFY(m_closer->seen.empty());

    // Same order as the captions column, since the loop pairs the two lists by index.
    const QStringList labels{"Labeld", "ko", "mo", "tol", "max", "min"};
    for (qsizetype i = 0; i < labels.size(); ++i)
        QCOMPARE(tests::captionOf(*m_form, qPrintable(labels[i])), captions[i]);
    // All four unit labels are checked in every row, those that should be blank too, so a "k" left
    // standing beside an "M" fails.
    const std::pair<QString, QString> unitLetters[] = {
        {"Label18", "k"}, {"Label19", "k"}, {"Label21", "M"}, {"Label20", "M"}};
    for (const auto& [unit, letter] : unitLetters)
        QCOMPARE(tests::unitLetterShown(*m_form, unit),
                 unitsShown.contains(unit) ? letter : QString());
    // The Result stage: each chosen colour stays in its column, disabled; nothing is on
    // offer; only the tolerance just chosen carries the mark.
    for (const QString& name : clicks) {
        const auto* option = qobject_cast<QAbstractButton*>(tests::widgetOf(*m_form, name));
        QVERIFY(option != nullptr);
        QVERIFY2(option->isVisible() && !option->isEnabled(), qPrintable(name));
        // Comparing names is enough because no row clicks the same option twice.
        QCOMPARE(option->isChecked(), name == clicks.last());
    }
    for (const QAbstractButton* option : m_form->findChildren<windows::qt::OptionButton*>())
        QVERIFY2(!(option->isVisible() && option->isEnabled()), qPrintable(option->objectName()));
    // Compares the whole window, so it also catches changes in widgets that the checks above do
    // not name. The differences are joined into the failure message.
    const QStringList shown = tests::drawnDifferences(*m_form, tests::readingAfter(clicks));
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));

    // Otra vez! clears the panel and offers band 1 again.
    QVERIFY(tests::click(*m_form, "otra"));
    for (const QString& label : labels)
        QCOMPARE(tests::captionOf(*m_form, qPrintable(label)), QString());
    QVERIFY(tests::widgetOf(*m_form, "cafe1")->isEnabled());
    // Band 2 has to be closed again; an enabled negro2 would mean that the reset had not gone back
    // to the first step.
    QVERIFY(!tests::widgetOf(*m_form, "negro2")->isEnabled());
    QVERIFY(tests::drawnDifferences(*m_form, tests::readingAfter(clicks + QStringList{"otra"}))
                .isEmpty());
}

void Form1ReadingsTest::directReadingSitsAtTheRight() {
    QVERIFY(tests::clickAll(*m_form, {"amarillo1", "violeta2", "negro3", "oro2"}));
    // The label reads "47" here: yellow and violet with black, which adds no zeros.
    const QWidget* labeld = tests::widgetOf(*m_form, "Labeld");
    const QImage image = m_form->grab().toImage();
    const auto [first, last] = inkColumns(image, labeld->geometry());
    // Without ink both ends are -1 and the distances below would mean nothing; this tells a blank
    // label from a misplaced text.
    QVERIFY(first >= 0);
    // "47" is far narrower than the label: right-aligned, its ink ends at the right edge
    // and starts well right of the left one.
    QVERIFY2(labeld->geometry().right() - last <= 3, qPrintable(QString::number(last)));
    // The right-edge check alone would also pass for a text that filled the label; the free space
    // on the left rules that out.
    QVERIFY2(first - labeld->geometry().left() > 20, qPrintable(QString::number(first)));
}

// The number in a row's name is the pair of digits, before the multiplier. The last two columns
// hold what the panel shows while the box is up: 80 x 100 = 8000 ohms, plus 5 % is 8400, shown as
// 8.4; 11 x 0.1 = 1.1, plus 5 % is 1.155.
void Form1ReadingsTest::rejected_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("labeldBehind");
    QTest::addColumn<QString>("maxBehind");

    QTest::newRow("grey black red gold: 80")
        << QStringList{"gris1", "negro2", "rojo3", "oro2"} << "8000"
        << "8.4";
    QTest::newRow("white white black silver: 99")
        << QStringList{"blanco1", "blanco2", "negro3", "plata2"} << "99"
        << "108.9";
    QTest::newRow("brown brown gold gold: 11")
        << QStringList{"cafe1", "cafe2", "dorado1", "oro2"} << "1.1"
        << "1.155";
}

void Form1ReadingsTest::rejected() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, labeldBehind);
    QFETCH(QString, maxBehind);

    const QRect labeldArea = tests::widgetOf(*m_form, "Labeld")->geometry();
    const QRect maxArea = tests::widgetOf(*m_form, "max")->geometry();
    // Stops one colour short, because the fourth click is the one that computes and rejects.
    QVERIFY(tests::clickAll(*m_form, clicks.first(3)));
    // Nothing on the panel yet, on the screen either.
    {
        // Reads the pixels on the screen. QWidget::grab() would paint the window afresh and so
        // could not tell what the user has in front of him.
        const QImage before = m_form->screen()->grabWindow(m_form->winId()).toImage();
        QCOMPARE(inkColumns(before, labeldArea).first, -1);
    }
    QVERIFY(tests::click(*m_form, clicks.last()));

    // Goes first, since front() on an empty list is undefined. The click above returns once the
    // box has been closed, so the record is complete here.
    QCOMPARE(m_closer->seen.size(), std::size_t{1});
    const tests::SeenMessageBox& box = m_closer->seen.front();
    QCOMPARE(box.title,
             QStringLiteral("Error del usuario (ya que el programador es muy bueno...)"));
    QCOMPARE(box.text, QStringLiteral("Valor de resistencia no comercial intentelo de nuevo."));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.hasOkButton);
    QVERIFY(box.modal);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.parent, m_form.get());

    // Behind the box the panel had already been painted with the results.
    QVERIFY(!box.behind.isNull());
    // The pixels and the captions are checked separately: a caption set but not yet painted would
    // satisfy labelsBehind and still leave the user looking at an empty panel.
    QVERIFY(inkColumns(box.behind, labeldArea).first >= 0);
    QVERIFY(inkColumns(box.behind, maxArea).first >= 0);
    QCOMPARE(box.labelsBehind.value(QStringLiteral("Labeld")), labeldBehind);
    QCOMPARE(box.labelsBehind.value(QStringLiteral("max")), maxBehind);

    // Closed: every result empty, band 1 offered again, the rest shown and disabled.
    for (const char* label : {"Labeld", "ko", "mo", "tol", "max", "min"})
        QCOMPARE(tests::captionOf(*m_form, label), QString());
    for (const char* option : {"cafe1", "rojo1", "naranja1", "amarillo1", "verde1", "azul1",
                               "violeta1", "gris1", "blanco1"}) {
        const QWidget* widget = tests::widgetOf(*m_form, QString::fromLatin1(option));
        QVERIFY2(widget->isVisible() && widget->isEnabled(), option);
    }
    // Samples from bands 2, 3 and 4, including the tolerance options.
    for (const char* option : {"negro2", "blanco2", "negro3", "dorado1", "oro2", "plata2"}) {
        const QWidget* widget = tests::widgetOf(*m_form, QString::fromLatin1(option));
        QVERIFY2(widget->isVisible() && !widget->isEnabled(), option);
    }
    // The same four clicks and no "otra": the rejection itself puts the window back to band 1, and
    // readingAfter has to account for that.
    const QStringList shown = tests::drawnDifferences(*m_form, tests::readingAfter(clicks));
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));
}

// The offeredNext column names a band-2 option that becomes available after the first colour in
// again, so its state tells whether the click was handled.
void Form1ReadingsTest::reclickAfterReset_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("offeredNext");

    QTest::newRow("rojo1, reset, rojo1")
        << QStringList{"rojo1", "otra"} << QStringLiteral("rojo1") << QStringLiteral("negro2");
    QTest::newRow("blanco1, reset, blanco1")
        << QStringList{"blanco1", "otra"} << QStringLiteral("blanco1") << QStringLiteral("rojo2");
}

// Clicking an option that is already marked changes no check state. A handler waiting for such a
// change would stay silent and leave the user stuck on band 1, so the click itself has to be what
// counts.
void Form1ReadingsTest::reclickAfterReset() {
    QFETCH(QStringList, before);
    QFETCH(QString, again);
    QFETCH(QString, offeredNext);

    QVERIFY(tests::clickAll(*m_form, before));
    const auto* option = qobject_cast<QAbstractButton*>(tests::widgetOf(*m_form, again));
    QVERIFY(option != nullptr);
    // The reset leaves the mark where it was, and the option is on offer again.
    QVERIFY(option->isChecked());
    QVERIFY(option->isEnabled());
    // Must be disabled beforehand, or finding it enabled after the click would prove nothing.
    QVERIFY(!tests::widgetOf(*m_form, offeredNext)->isEnabled());

    QVERIFY(tests::click(*m_form, again));
    // The band-1 handler ran: band 2 is offered, the other band-1 options are gone.
    QVERIFY(tests::widgetOf(*m_form, offeredNext)->isEnabled());
    QVERIFY(!option->isEnabled());
    QVERIFY(option->isChecked());
    // Picks a band-1 option other than the one clicked, which itself stays visible.
    QVERIFY(!tests::widgetOf(*m_form, again == "rojo1" ? "cafe1" : "rojo1")->isVisible());
    QVERIFY(tests::drawnDifferences(*m_form, tests::readingAfter(before + QStringList{again}))
                .isEmpty());
}

// The runs column says whether the action should count as a click. The last two rows expect no
// effect: one option is disabled, and the other action moves the focus without choosing.
void Form1ReadingsTest::accessibleAction_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("runs");

    QTest::newRow("press on amarillo1") << QStringList{} << QStringLiteral("amarillo1")
                                        << QAccessibleActionInterface::pressAction() << true;
    QTest::newRow("toggle on amarillo1") << QStringList{} << QStringLiteral("amarillo1")
                                         << QAccessibleActionInterface::toggleAction() << true;
    QTest::newRow("press on oro2 in band 4")
        << QStringList{"rojo1", "rojo2", "rojo3"} << QStringLiteral("oro2")
        << QAccessibleActionInterface::pressAction() << true;
    QTest::newRow("press on the marked rojo1 after a reset")
        << QStringList{"rojo1", "otra"} << QStringLiteral("rojo1")
        << QAccessibleActionInterface::pressAction() << true;
    QTest::newRow("press on negro2, disabled in band 1")
        << QStringList{} << QStringLiteral("negro2") << QAccessibleActionInterface::pressAction()
        << false;
    QTest::newRow("focus on rojo1 only focuses")
        << QStringList{} << QStringLiteral("rojo1") << QAccessibleActionInterface::setFocusAction()
        << false;
}

void Form1ReadingsTest::accessibleAction() {
    QFETCH(QStringList, before);
    QFETCH(QString, option);
    QFETCH(QString, action);
    QFETCH(bool, runs);

    QVERIFY(tests::clickAll(*m_form, before));
    QWidget* widget = tests::widgetOf(*m_form, option);
    // Qt owns and caches the interface, so it is not deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face != nullptr && face->actionInterface() != nullptr);
    // An option offers its actions just while it is enabled, so for negro2 the list must lack
    // "press".
    QCOMPARE(face->actionInterface()->actionNames().contains(action), widget->isEnabled());
    // Sent even when the action is not offered, to show that a client asking anyway changes
    // nothing.
    face->actionInterface()->doAction(action);
    // The action arrives like a click, through the event loop.
    QCoreApplication::processEvents();

    const auto id = reader::findOption(option.toStdString());
    QVERIFY(id.has_value());
    // The press ran the handler as a click does, or nothing at all.
    const QStringList clicks = runs ? before + QStringList{option} : before;
    if (runs) {
        QVERIFY(qobject_cast<QAbstractButton*>(widget)->isChecked());
        // For the rojo1 row after a reset this is the telling check: the mark was there before the
        // press, while the option was enabled.
        QVERIFY(!widget->isEnabled());
        QVERIFY(face->state().checked);
        QVERIFY(face->state().disabled);
    }
    const QStringList shown = tests::drawnDifferences(*m_form, tests::readingAfter(clicks));
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));
}

// A label's accessible name is the value it shows and its description says which value that is.
// For mo the name is empty in this reading, yet the description stays.
void Form1ReadingsTest::accessibleResults() {
    QVERIFY(tests::clickAll(*m_form, {"amarillo1", "violeta2", "rojo3", "oro2"}));
    struct Expected {
        const char* name;
        const char* value;
        const char* what;
    };
    for (const Expected& expected : {
             Expected{"Labeld", "4700", "Lectura directa en ohmios"},
             Expected{"ko", "4.7", "Multiplo requerido en kiloohmios"},
             Expected{"mo", "", "Multiplo requerido en megaohmios"},
             Expected{"tol", "5", "Tolerancia en por ciento"},
             Expected{"max", "4.935", "Maximo del rango de valores"},
             Expected{"min", "4.465", "Minimo del rango de valores"},
         }) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(tests::widgetOf(*m_form, expected.name));
        QVERIFY(face != nullptr);
        QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(expected.value));
        QCOMPARE(face->text(QAccessible::Description), QString::fromLatin1(expected.what));
    }
}

// What "Otra vez!" describes as it takes the focus after the fourth colour, which a screen
// reader says with its name; once it has started the reading over, nothing.
void Form1ReadingsTest::theReadingIsDescribedWhereTheFocusLands() {
    QWidget* otra = tests::widgetOf(*m_form, QStringLiteral("otra"));
    QVERIFY(otra != nullptr);
    // A list, so that the comparison also fails if the focus came twice or not at all.
    QStringList describedAsFocused;
    // Reads the description at the very moment the focus arrives. A text set after the focus had
    // moved would be missed by a screen reader and comes out wrong here too.
    const tests::OnEvent focusIn(*otra, QEvent::FocusIn, [&] {
        describedAsFocused << QAccessible::queryAccessibleInterface(otra)->text(
            QAccessible::Description);
    });
    QVERIFY(tests::clickAll(*m_form, {"amarillo1", "violeta2", "rojo3", "oro2"}));
    QCOMPARE(describedAsFocused,
             QStringList{QStringLiteral(
                 "Lectura directa: 4700 ohmios. Multiplo requerido: 4.7 k ohmios. Tolerancia: "
                 "5 %. Maximo: 4.935 k ohmios. Minimo: 4.465 k ohmios")});
    QVERIFY(tests::click(*m_form, QStringLiteral("otra")));
    QCOMPARE(QAccessible::queryAccessibleInterface(otra)->text(QAccessible::Description),
             QString());
}

void Form1ReadingsTest::clickAnywhereOnTheOption_data() {
    QTest::addColumn<QPoint>("point");
    QTest::newRow("the right end, past the caption") << QPoint(62, 16);
    QTest::newRow("the top-left corner, above the mark") << QPoint(1, 1);
    QTest::newRow("low in the middle") << QPoint(32, 30);
}

// The click goes to verde1 at a given point, since a click in the middle would not show whether
// the whole rectangle responds.
void Form1ReadingsTest::clickAnywhereOnTheOption() {
    QFETCH(QPoint, point);
    QWidget* verde1 = tests::widgetOf(*m_form, "verde1");
    // A point outside the widget would test a miss, so each row's point is checked against the
    // real size first.
    QVERIFY(verde1 != nullptr && verde1->rect().contains(point));
    QTest::mouseClick(verde1, Qt::LeftButton, {}, point);
    QVERIFY(qobject_cast<QAbstractButton*>(verde1)->isChecked());
    // The mark alone could change without the handler; band 2 being offered shows that the choice
    // was taken.
    QVERIFY(tests::widgetOf(*m_form, "negro2")->isEnabled());
}

QTEST_MAIN(Form1ReadingsTest)
#include "form1_readings_test.moc"
