#include "qt_twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace windows::qt {

TwipsScale::TwipsScale(double dotsPerInchX, double dotsPerInchY)
    : m_dotsPerInchX(dotsPerInchX), m_dotsPerInchY(dotsPerInchY) {}

TwipsScale TwipsScale::of(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // Without any screen (never under a real platform) the program's own layout density.
    if (screen == nullptr)
        return {96.0, 96.0};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

} // namespace windows::qt
