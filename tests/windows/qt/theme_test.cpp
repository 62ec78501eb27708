// The options keep the colour code's own text colours whatever the desktop's theme: black on
// every colour but black, white there, dimmed from that colour only while its band waits,
// never the light text a dark palette gives the rest of the window; an option chosen keeps its
// caption as readable as on offer. A swatch that does not stand out from the theme's window
// has an edge in the theme's text colour, and only such a swatch. Read from the pixels.

#include "caption_pixels.h"
#include "form1_probe.h"
#include "reader/colour_code_reader.h"
#include "shown_form1.h"
#include "try_until.h"
#include "windows/form1_layout.h"
#include "windows/option_face.h"
#include "windows/qt/loaded_windows.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace tests;

QPalette paletteOf(const QColor& window, const QColor& text) {
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}

// A dark theme, a light grey one as Windows' dialogs have, and a black one as a high-contrast
// scheme has.
QPalette themeNamed(const QString& name) {
    if (name == QLatin1String("light"))
        return paletteOf(QColor(240, 240, 240), QColor(0, 0, 0));
    if (name == QLatin1String("black"))
        return paletteOf(QColor(0, 0, 0), QColor(255, 255, 255));
    return paletteOf(QColor(45, 45, 48), QColor(238, 238, 236));
}

reader::Rgb toRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_form.show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup() {
        m_form.reset();
        QApplication::setPalette(QPalette());
    }

    void optionsKeepTheirColours_data();
    void optionsKeepTheirColours();

private:
    tests::ShownForm1 m_form;
};

void ThemeTest::optionsKeepTheirColours_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("name");
    const QStringList none;
    const QStringList reading{QStringLiteral("amarillo1"), QStringLiteral("violeta2"),
                              QStringLiteral("rojo3"), QStringLiteral("oro2")};
    // On offer and waiting, under a dark theme.
    for (const char* name : {"amarillo1", "blanco1", "cafe1", "negro2", "amarillo2", "blanco2",
                             "oro2", "plata2", "negro3", "dorado1"})
        QTest::addRow("dark, %s at the start", name)
            << QStringLiteral("dark") << none << QString::fromLatin1(name);
    // Chosen: each band's colour once the reading is read.
    for (const QString& name : reading)
        QTest::addRow("dark, %s chosen", qPrintable(name))
            << QStringLiteral("dark") << reading << name;
    // Edges, and their absence, on a light grey and on a black window.
    for (const char* name : {"blanco1", "plata2", "oro2", "rojo1", "negro2", "azul1"}) {
        QTest::addRow("light, %s", name)
            << QStringLiteral("light") << none << QString::fromLatin1(name);
        QTest::addRow("black, %s", name)
            << QStringLiteral("black") << none << QString::fromLatin1(name);
    }
}

void ThemeTest::optionsKeepTheirColours() {
    QFETCH(QString, theme);
    QFETCH(QStringList, clicks);
    QFETCH(QString, name);
    // Set once Form1 is up, as a desktop changes its theme: the window follows.
    QApplication::setPalette(themeNamed(theme));
    TRY_COMPARE(m_form->palette().color(QPalette::Window),
                themeNamed(theme).color(QPalette::Window));
    QVERIFY(tests::clickAll(*m_form, clicks));
    reader::ColourCodeReader oracle;
    for (const QString& click : clicks)
        oracle.click(*reader::findOption(click.toStdString()));
    const auto id = reader::findOption(name.toStdString());
    QVERIFY(id.has_value());
    QWidget* option = tests::widgetOf(*m_form, name);
    QVERIFY(option != nullptr);
    const windows::form1::OptionFace face = windows::form1::faceOf(oracle.model(), *id);
    if (clicks.contains(name)) {
        QCOMPARE(toRgb(toQColor(face.caption)),
                 toRgb(toQColor(windows::form1::offeredFace(*id).caption)));
    }

    const QColor expected = toQColor(face.caption);
    const QColor themeText = QApplication::palette().color(QPalette::WindowText);
    const QImage image = option->grab().toImage();
    const double nearest = nearestTo(image, expected);
    QVERIFY2(
        nearest < 70,
        qPrintable(QStringLiteral("nearest pixel %1 from the face's caption colour").arg(nearest)));
    // The theme's text, where it is not the caption's colour too, would stand out on every
    // swatch but one near its own colour.
    if (distance(themeText, toQColor(face.swatch)) > 120 && distance(themeText, expected) > 120)
        QCOMPARE(inkOf(image, themeText), 0);

    // The top edge's middle pixel, clear of the mark and the caption: the theme's text colour
    // where the swatch needs an edge, the swatch itself where it does not.
    const QColor window = QApplication::palette().color(QPalette::Window);
    const bool edge = windows::form1::needsEdge(face.swatch, toRgb(window));
    const QColor atEdge = image.pixelColor(image.width() / 2, 0);
    const QColor wanted = edge ? themeText : toQColor(face.swatch);
    QVERIFY2(atEdge.rgb() == wanted.rgb(),
             qPrintable(QStringLiteral("top edge %1, expected %2 (%3)")
                            .arg(atEdge.name(), wanted.name(),
                                 edge ? QStringLiteral("an edge") : QStringLiteral("no edge"))));
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
