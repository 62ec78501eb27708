// Every Qt style Debian ships for Qt 6 draws the options' captions in the colours of the
// option's face: Qt's own Fusion and Windows, adwaita-qt6's Adwaita and Adwaita-Dark (whose
// palette is a dark one), and whatever the platform theme gives: the rows "platform theme"
// change nothing, and ctest runs them once more on an X server with the gtk3 platform theme
// and GTK's dark Adwaita (TINDARO_EXPECT_DARK_PLATFORM_THEME says the palette must then be
// dark). Read from the pixels of each option, at the start and after a reading.

#include "caption_pixels.h"
#include "form1_probe.h"
#include "reader/colour_code_reader.h"
#include "shown_form1.h"
#include "windows/option_face.h"
#include "windows/qt/loaded_windows.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace tests;

class StyleTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_form.reset(); }

    void captionsInTheFacesColours_data();
    void captionsInTheFacesColours();

private:
    tests::ShownForm1 m_form;
};

void StyleTest::captionsInTheFacesColours_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("clicks");
    const QStringList reading{QStringLiteral("amarillo1"), QStringLiteral("violeta2"),
                              QStringLiteral("rojo3"), QStringLiteral("oro2")};
    // First, before any row has set a style of its own.
    QTest::addRow("platform theme, at the start") << QString() << QStringList{};
    QTest::addRow("platform theme, after a reading") << QString() << reading;
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
        QTest::addRow("%s, at the start", style) << QString::fromLatin1(style) << QStringList{};
        QTest::addRow("%s, after a reading", style) << QString::fromLatin1(style) << reading;
    }
}

void StyleTest::captionsInTheFacesColours() {
    QFETCH(QString, style);
    QFETCH(QStringList, clicks);
    if (style.isEmpty()) {
        if (qEnvironmentVariableIsSet("TINDARO_EXPECT_DARK_PLATFORM_THEME"))
            QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 128,
                     "the platform theme gave no dark palette (gtk3: package "
                     "qt6-gtk-platformtheme, and GTK_THEME=Adwaita:dark)");
    } else {
        QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive),
                 qPrintable(style + QStringLiteral(" is missing (Adwaita: package adwaita-qt6)")));
        // As QT_STYLE_OVERRIDE sets it at start: the style, and its own palette.
        QStyle* made = QStyleFactory::create(style);
        QVERIFY(made != nullptr);
        QApplication::setStyle(made);
        QApplication::setPalette(made->standardPalette());
    }
    m_form.show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(tests::clickAll(*m_form, clicks));

    const QColor themeText = QApplication::palette().color(QPalette::WindowText);
    QStringList wrong;
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        const auto name = QString::fromLatin1(reader::kOptions[id].name.data(),
                                              static_cast<int>(reader::kOptions[id].name.size()));
        QWidget* option = tests::widgetOf(*m_form, name);
        QVERIFY(option != nullptr);
        if (option->isHidden())
            continue;
        const windows::form1::OptionFace face =
            windows::form1::faceOf(tests::readingAfter(clicks), id);
        const QColor caption = toQColor(face.caption);
        const QImage image = option->grab().toImage();
        const double nearest = nearestTo(image, caption);
        // The theme's own text, where it is not the caption's colour, stands out on the swatch.
        const bool themeInk = distance(themeText, toQColor(face.swatch)) > 120 &&
                              distance(themeText, caption) > 120 && inkOf(image, themeText) > 0;
        if (nearest >= 70 || themeInk)
            wrong << QStringLiteral("%1 (nearest %2%3)")
                         .arg(name)
                         .arg(nearest)
                         .arg(themeInk ? QStringLiteral(", in the theme's text") : QString());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("captions not in their face's colour: ") +
                                         wrong.join(QStringLiteral(", "))));
}

QTEST_MAIN(StyleTest)
#include "style_test.moc"
