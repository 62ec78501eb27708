/*
 * Turns twip measures into Qt pixel geometry with the horizontal and vertical logical densities of
 * one screen, read when the scale is made from a widget.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace windows {

namespace {

// Halves round away from zero: at 144 DPI 25 twips are 2.5 pixels and give 3, and -25 give -3.
int convert(int twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

} // namespace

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

int TwipsScale::toPixelsX(int twips) const {
    return convert(twips, m_dotsPerInchX);
}

int TwipsScale::toPixelsY(int twips) const {
    return convert(twips, m_dotsPerInchY);
}

QPoint TwipsScale::toPixels(int left, int top) const {
    return {toPixelsX(left), toPixelsY(top)};
}

QSize TwipsScale::toPixels(TwipsSize size) const {
    return {toPixelsX(size.width), toPixelsY(size.height)};
}

// Width is rounded apart from left, so at 96 DPI left 8 and width 8 give 1 and 1, ending at 2,
// though 16 twips alone round to 1.
QRect TwipsScale::toPixels(TwipsRect rect) const {
    return {toPixelsX(rect.left), toPixelsY(rect.top), toPixelsX(rect.width),
            toPixelsY(rect.height)};
}

} // namespace windows
