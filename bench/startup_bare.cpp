// The floor for start-up: a plain Qt window holding as many options, labels, lines and
// buttons as the main window, placed on a grid, with nothing else (no colours, icon,
// tooltips, accessibility texts or model behind them).

#include "first_frame.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(505, 393);

    constexpr int kOptions = 29;
    constexpr int kLabels = 29;
    constexpr int kButtons = 3;
    for (int i = 0; i < kOptions; ++i) {
        auto* option = new QRadioButton(QStringLiteral("Opcion"), &window);
        option->setGeometry(8 + 80 * (i / 10), 48 + 32 * (i % 10), 65, 33);
    }
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new QLabel(QStringLiteral("Etiqueta"), &window);
        label->setGeometry(344 + 80 * (i / 15), 8 + 20 * (i % 15), 75, 17);
    }
    for (const auto shape : {QFrame::VLine, QFrame::HLine}) {
        auto* line = new QFrame(&window);
        line->setFrameShape(shape);
        line->setGeometry(shape == QFrame::VLine ? QRect(336, 0, 1, 392) : QRect(336, 160, 168, 1));
    }
    for (int i = 0; i < kButtons; ++i) {
        auto* button = new QPushButton(QStringLiteral("Boton"), &window);
        button->setGeometry(344 + 48 * i, 328, 41, 33);
    }

    new bench::ExitOnFirstFrame(app);
    window.show();
    return QApplication::exec();
}
