// The options keep the colour code's own text colours under a dark desktop theme: black on
// every colour but black, white there, dimmed from that colour when disabled, never the light
// text a dark palette gives the rest of the window.

#include "form1_probe.h"
#include "windows/form1_layout.h"
#include "windows/qt/loaded_windows.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QPalette darkPalette() {
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor text(238, 238, 236);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, QColor(30, 30, 30));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}

QColor toQColor(reader::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

double distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Pixels of the caption area (right of the mark) that are close to colour.
int inkOf(const QImage& image, const QColor& colour) {
    int close = 0;
    for (int y = 8; y < image.height() - 8; ++y)
        for (int x = 20; x < image.width() - 2; ++x)
            close += distance(image.pixelColor(x, y), colour) < 60 ? 1 : 0;
    return close;
}

// How near the caption area's nearest pixel comes to colour: the strokes of a caption drawn
// in it reach it, give or take the smoothing of a thin face.
double nearestTo(const QImage& image, const QColor& colour) {
    double nearest = 1000;
    for (int y = 8; y < image.height() - 8; ++y)
        for (int x = 20; x < image.width() - 2; ++x)
            nearest = std::min(nearest, distance(image.pixelColor(x, y), colour));
    return nearest;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setPalette(darkPalette()); }
    void init() {
        m_windows = std::make_unique<windows::LoadedWindows>();
        m_form = std::make_unique<windows::Form1>(*m_windows);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup() {
        m_form.reset();
        m_windows.reset();
    }

    void captionsKeepTheirColours_data();
    void captionsKeepTheirColours();

private:
    std::unique_ptr<windows::LoadedWindows> m_windows;
    std::unique_ptr<windows::Form1> m_form;
};

void ThemeTest::captionsKeepTheirColours_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"amarillo1", "blanco1", "cafe1", "negro2", "amarillo2", "blanco2",
                             "oro2", "plata2", "negro3", "dorado1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ThemeTest::captionsKeepTheirColours() {
    QFETCH(QString, name);
    const auto id = reader::findOption(name.toStdString());
    QVERIFY(id.has_value());
    QWidget* option = tests::widgetOf(*m_form, name);
    QVERIFY(option != nullptr);

    const windows::form1::OptionLook look = windows::form1::optionLook(*id);
    const QColor expected = option->isEnabled()
                                ? toQColor(look.text)
                                : toQColor(windows::form1::dimmed(look.text, look.background));
    const QColor themeText = QApplication::palette().color(QPalette::WindowText);
    const QImage image = option->grab().toImage();
    const double nearest = nearestTo(image, expected);
    QVERIFY2(
        nearest < 70,
        qPrintable(QStringLiteral("nearest pixel %1 from the table's text colour").arg(nearest)));
    // Light theme text would stand out on every colour but the light ones' own background.
    if (distance(themeText, toQColor(look.background)) > 120)
        QCOMPARE(inkOf(image, themeText), 0);
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
