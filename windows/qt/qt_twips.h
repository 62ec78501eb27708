#pragma once

// The twips of the window tables as Qt's pixels, by the logical DPI of the screen a widget
// is on. The conversion itself is the shared one of windows/twips.h.

#include "windows/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace windows::qt {

class TwipsScale {
public:
    TwipsScale(double dotsPerInchX, double dotsPerInchY);
    // The logical DPI of the screen widget is on (the primary screen before it has one).
    static TwipsScale of(const QWidget& widget);

    double dpiX() const { return m_dotsPerInchX; }
    double dpiY() const { return m_dotsPerInchY; }
    int toPixelsX(int twips) const { return twipsToPixels(twips, m_dotsPerInchX); }
    int toPixelsY(int twips) const { return twipsToPixels(twips, m_dotsPerInchY); }
    QPoint toPixels(int left, int top) const { return {toPixelsX(left), toPixelsY(top)}; }
    QSize toPixels(TwipsSize size) const { return {toPixelsX(size.width), toPixelsY(size.height)}; }

private:
    double m_dotsPerInchX;
    double m_dotsPerInchY;
};

inline QRect toQRect(PixelRect rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

} // namespace windows::qt
