// The one conversion from twips to pixels, at the common logical DPIs, and the pixel
// rectangle of a line row.

#include "windows/form1_layout.h"
#include "windows/layout_table.h"
#include "windows/twips.h"

#include <QTest>
#include <set>
#include <string>

// Lets a TwipsRect travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(windows::TwipsRect)

class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, and runs it once for each row
    // that one adds. Renaming one without the other breaks the pair.
    void conversion_data();
    void conversion();
    void lineRect_data();
    void lineRect();
    void form1ClientSize_data();
    void form1ClientSize();
    void form1RowsAreNamedOnce();
};

void TwipsTest::conversion_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 DPI: 15 twips a pixel") << 96.0 << 7575 << 505;
    QTest::newRow("96 DPI: an option's height") << 96.0 << 495 << 33;
    QTest::newRow("96 DPI: zero") << 96.0 << 0 << 0;
    QTest::newRow("120 DPI: 12 twips a pixel") << 120.0 << 5895 << 491;
    // With 1440 twips to the inch, pixels are twips * dpi / 1440: 975 * 144 / 1440 = 97.5, which
    // rounds up to 98.
    QTest::newRow("144 DPI: 10 twips a pixel") << 144.0 << 975 << 98;
    QTest::newRow("192 DPI: 7.5 twips a pixel") << 192.0 << 135 << 18;
    // 100 * 192 / 1440 is about 13.33, so the nearest pixel is 13.
    QTest::newRow("192 DPI: rounded to the nearest pixel") << 192.0 << 100 << 13;
    QTest::newRow("120 DPI: half a pixel rounds up") << 120.0 << 6 << 1;
    QTest::newRow("120 DPI: under half rounds down") << 120.0 << 5 << 0;
}

void TwipsTest::conversion() {
    QFETCH(double, dpi);
    QFETCH(int, twips);
    QFETCH(int, pixels);
    const windows::TwipsScale scale(dpi, dpi);
    QCOMPARE(scale.toPixelsX(twips), pixels);
    QCOMPARE(scale.toPixelsY(twips), pixels);
}

void TwipsTest::lineRect_data() {
    QTest::addColumn<windows::TwipsRect>("twips");
    QTest::addColumn<QRect>("pixels");
    // At 15 twips a pixel, 5880 gives 392, and counting both end pixels makes 393. The width of 0
    // becomes 1 by the same rule, so the line stays visible.
    QTest::newRow("vertical, both ends included")
        << windows::TwipsRect{5040, 0, 0, 5880} << QRect(336, 0, 1, 393);
    QTest::newRow("horizontal, both ends included")
        << windows::TwipsRect{5040, 2400, 2520, 0} << QRect(336, 160, 169, 1);
}

void TwipsTest::lineRect() {
    QFETCH(windows::TwipsRect, twips);
    QFETCH(QRect, pixels);
    const windows::ControlSpec line{
        .name = "line", .kind = windows::ControlKind::Line, .rect = twips};
    QCOMPARE(windows::pixelRect(line, windows::TwipsScale(96, 96)), pixels);
}

void TwipsTest::form1ClientSize_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("96 DPI") << 96.0 << QSize(505, 393);
    // One and a half times 505 by 393 is 757.5 by 589.5, and both halves round up.
    QTest::newRow("144 DPI") << 144.0 << QSize(758, 590);
    QTest::newRow("192 DPI") << 192.0 << QSize(1010, 786);
}

void TwipsTest::form1ClientSize() {
    QFETCH(double, dpi);
    QFETCH(QSize, pixels);
    QCOMPARE(windows::TwipsScale(dpi, dpi).toPixels(windows::form1::kClientSize), pixels);
}

void TwipsTest::form1RowsAreNamedOnce() {
    std::set<std::string> names;
    for (const windows::ControlSpec& control : windows::form1::controls()) {
        // The copy gives QVERIFY2 a zero-terminated text to print when a name is repeated.
        const std::string name(control.name);
        QVERIFY(!name.empty());
        // insert reports false in second if the name is already in the set, so the first duplicate
        // fails the test.
        QVERIFY2(names.insert(name).second, name.c_str());
    }
    // The options follow the fixed rows in the colour table's order.
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id)
        QVERIFY(windows::form1::controls()[windows::form1::kFirstOptionRow + id].name ==
                reader::kOptions[id].name);
}

QTEST_MAIN(TwipsTest)
#include "twips_test.moc"
