// Every text of both windows fits its rectangle in the font its widget ends up with: the
// captions, and every figure any complete reading writes into a result label. ctest runs
// this once with the machine's fonts and once under a fontconfig that offers only DejaVu
// Sans, which is wider than the face the windows are laid out for.

#include "form1_probe.h"
#include "reader/colour_code_reader.h"
#include "shown_form1.h"
#include "support/band_options.h"
#include "support/fake_platform.h"
#include "support/joined_lines.h"
#include "support/readings_with_units.h"
#include "support/text_spans.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"
#include "windows/qt/form1.h"
#include "windows/qt/frm_about.h"
#include "windows/qt/loaded_windows.h"
#include "windows/qt/qt_text.h"
#include "windows/qt/window_style.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>
#include <map>
#include <memory>
#include <set>

namespace {

// What a button or option has room for beside its mark or inside its bevel.
bool fitsButton(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const QRect room = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
    const QRect needed = button.fontMetrics().boundingRect(
        room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The pixels of text that fall outside label when Qt's painter draws it there in the label's
// font, laid out in the label's contents as a QLabel lays out its text (its alignment, its
// wrap), on a canvas wide enough that nothing is cut: a QLabel itself cuts what runs over,
// so what it would lose shows here. Drawn at the screen's pixel ratio, as the label is.
int inkOutside(const QLabel& label, const QString& text) {
    constexpr int kMargin = 60;
    const qreal ratio = label.devicePixelRatioF();
    const QRect room = label.contentsRect().translated(kMargin, kMargin);
    const QSize canvas = label.size() + QSize(2 * kMargin, 2 * kMargin);
    QImage image(canvas * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const int wrap = label.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0;
        painter.drawText(room, static_cast<int>(label.alignment()) | wrap | Qt::TextDontClip, text);
    }
    const QRect inside(QPoint(qFloor(kMargin * ratio), qFloor(kMargin * ratio)),
                       QPoint(qCeil((kMargin + label.width()) * ratio) - 1,
                              qCeil((kMargin + label.height()) * ratio) - 1));
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && qGray(image.pixel(x, y)) < 160)
                ++outside;
    return outside;
}

// Each figure the reader writes into each result label over all complete readings.
std::map<std::string, std::set<std::string>> everyResult() {
    using reader::Band;
    std::map<std::string, std::set<std::string>> figures;
    reader::ColourCodeReader reader;
    for (const auto& first : tests::optionsOf(Band::One))
        for (const auto& second : tests::optionsOf(Band::Two))
            for (const auto& multiplier : tests::optionsOf(Band::Three))
                for (const auto& tolerance : tests::optionsOf(Band::Four)) {
                    for (const auto name :
                         {first.name, second.name, multiplier.name, tolerance.name})
                        reader.click(*reader::findOption(name));
                    for (std::size_t i = 0; i < reader::kResultLabelNames.size(); ++i)
                        figures[std::string(reader::kResultLabelNames[i])].insert(
                            reader.model().caption(static_cast<reader::ResultLabel>(i)));
                    reader.reset();
                }
    return figures;
}

// Where the text of each shown label of form lies, in its pixels: the bounding box of the
// label's font for it, placed as the label aligns and wraps it.
std::vector<tests::TextSpan> shownTextSpans(const QWidget& form) {
    std::vector<tests::TextSpan> spans;
    for (const QLabel* label : form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(&form) || label->text().isEmpty())
            continue;
        const QRectF room = label->contentsRect().translated(label->pos());
        const QRectF text =
            QFontMetricsF(label->font())
                .boundingRect(room, windows::qt::labelTextFlags(*label), label->text());
        spans.push_back({label->objectName().toStdString(), text.left(), text.right(), text.top(),
                         text.bottom()});
    }
    return spans;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void form1Captions_data();
    void form1Captions();
    void frmAboutCaptions_data();
    void frmAboutCaptions();
    void everyReadingFits_data();
    void everyReadingFits();
    void noShownTextsTouch_data();
    void noShownTextsTouch();
    void noShownTextsOfFrmAboutTouch();
    void ohmSignsKeepTheirSize();
    void eachGroupIsOneSize();
    void theWindowFaceIsTheCarriedOne();

private:
    void captionRows(std::span<const windows::ControlSpec> table);
    void checkCaption(const QWidget& window);

    tests::ShownForm1 m_form;
    tests::FakePlatform m_platform;
    std::unique_ptr<windows::qt::frmAbout> m_about;
};

void TextFitTest::initTestCase() {
    m_form.show();
    m_about = std::make_unique<windows::qt::frmAbout>(m_platform);
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TextFitTest::captionRows(std::span<const windows::ControlSpec> table) {
    QTest::addColumn<QString>("name");
    for (const windows::ControlSpec& control : table) {
        if (control.kind != windows::ControlKind::Line &&
            control.kind != windows::ControlKind::Picture)
            QTest::newRow(std::string(control.name).c_str())
                << windows::qt::toQString(control.name);
    }
}

void TextFitTest::checkCaption(const QWidget& window) {
    QFETCH(QString, name);
    const QWidget* widget = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(widget != nullptr);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QVERIFY2(windows::qt::fitsLabel(*label, label->font(), label->text()),
                 qPrintable(label->text() +
                            QStringLiteral(" at %1 pt").arg(label->font().pointSizeF())));
        QCOMPARE(inkOutside(*label, label->text()), 0);
    } else {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        QVERIFY(button != nullptr);
        QVERIFY2(fitsButton(*button), qPrintable(button->text()));
    }
}

void TextFitTest::form1Captions_data() {
    captionRows(windows::form1::controls());
}

void TextFitTest::form1Captions() {
    checkCaption(*m_form);
}

void TextFitTest::frmAboutCaptions_data() {
    captionRows(windows::frm_about::controls());
}

void TextFitTest::frmAboutCaptions() {
    checkCaption(*m_about);
}

void TextFitTest::everyReadingFits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("figure");
    for (const auto& [label, figures] : everyResult())
        for (const std::string& figure : figures)
            QTest::newRow((label + " " + figure).c_str())
                << QString::fromStdString(label) << QString::fromStdString(figure);
}

void TextFitTest::everyReadingFits() {
    QFETCH(QString, name);
    QFETCH(QString, figure);
    const auto* label = m_form->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(label != nullptr);
    QVERIFY2(windows::qt::fitsLabel(*label, label->font(), figure),
             qPrintable(QStringLiteral("at %1 pt").arg(label->font().pointSizeF())));
    QCOMPARE(inkOutside(*label, figure), 0);
}

void TextFitTest::noShownTextsTouch_data() {
    QTest::addColumn<QStringList>("options");
    for (const tests::ReadingWithUnits& reading : tests::kReadingsWithUnits) {
        QStringList options;
        for (const std::string_view option : reading.options)
            options << windows::qt::toQString(option);
        QTest::newRow(std::string(reading.name).c_str()) << options;
    }
}

// A unit letter keeps clear of its figure and of its ohm sign, and no other text on a row runs
// into the next, with the figures of each kind of reading in place.
void TextFitTest::noShownTextsTouch() {
    QFETCH(QStringList, options);
    QVERIFY(tests::clickAll(*m_form, options));
    const std::vector<tests::TextSpan> spans = shownTextSpans(*m_form);
    const std::vector<std::string> touching = tests::touchingNeighbours(spans, 1.0);
    QVERIFY(tests::click(*m_form, QStringLiteral("otra")));
    QVERIFY2(touching.empty(), tests::joined(touching).c_str());
}

void TextFitTest::noShownTextsOfFrmAboutTouch() {
    const std::vector<tests::TextSpan> spans = shownTextSpans(*m_about);
    QVERIFY(spans.size() >= 4);
    const std::vector<std::string> touching = tests::touchingNeighbours(spans, 1.0);
    QVERIFY2(touching.empty(), tests::joined(touching).c_str());
}

void TextFitTest::ohmSignsKeepTheirSize() {
    int signs = 0;
    for (const windows::ControlSpec& control : windows::form1::controls()) {
        if (control.caption != windows::form1::kOhmSign)
            continue;
        ++signs;
        const auto* label = m_form->findChild<QLabel*>(windows::qt::toQString(control.name));
        QVERIFY(label != nullptr);
        QCOMPARE(label->font().pointSizeF(), 8.25);
        QVERIFY(QFontMetrics(label->font()).inFont(QChar(0x03A9)));
    }
    QCOMPARE(signs, 5);
}

// The labels of one group are one size, and the band headings break into as many lines each.
void TextFitTest::eachGroupIsOneSize() {
    std::map<windows::FitGroup, std::set<double>> sizes;
    std::set<int> headingLines;
    for (const windows::ControlSpec& control : windows::form1::controls()) {
        if (control.fitGroup == windows::FitGroup::None)
            continue;
        const auto* label = m_form->findChild<QLabel*>(windows::qt::toQString(control.name));
        QVERIFY(label != nullptr);
        sizes[control.fitGroup].insert(label->font().pointSizeF());
        if (control.fitGroup == windows::FitGroup::BandHeadings)
            headingLines.insert(windows::qt::measureLabel(*label, label->font(), {}).lines);
    }
    QCOMPARE(sizes.size(), 5U);
    for (const auto& [group, inGroup] : sizes)
        QVERIFY2(inGroup.size() == 1, qPrintable(QStringLiteral("group %1: %2 sizes")
                                                     .arg(static_cast<int>(group))
                                                     .arg(inGroup.size())));
    QCOMPARE(headingLines, std::set<int>{2});
}

void TextFitTest::theWindowFaceIsTheCarriedOne() {
    // Whatever fonts the machine has, the windows draw in the condensed face the program
    // carries: narrower than the DejaVu Sans of the same size, which every Debian has.
    for (const QWidget* window :
         {static_cast<const QWidget*>(m_form.get()), static_cast<const QWidget*>(m_about.get())}) {
        QCOMPARE(QFontInfo(window->font()).styleName(), QStringLiteral("Condensed"));
        QFont plain(QStringLiteral("DejaVu Sans"));
        plain.setPointSizeF(window->font().pointSizeF());
        const QString reading = QStringLiteral("82000000");
        QVERIFY(QFontMetrics(window->font()).horizontalAdvance(reading) <
                QFontMetrics(plain).horizontalAdvance(reading) * 0.95);
    }
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
