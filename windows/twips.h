#pragma once

// Both windows are laid out in twips (1/1440 inch), as their tables give them. TwipsScale is
// the one place where twips become pixels: by the logical DPI of the screen the window is
// on, so 15 twips make a pixel at 96 DPI and the window keeps its proportions on a scaled
// screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace windows {

inline constexpr int kTwipsPerInch = 1440;

struct TwipsSize {
    int width;
    int height;
};

// Left, top, width and height in twips from the client area's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

class TwipsScale {
public:
    TwipsScale(double dotsPerInchX, double dotsPerInchY);
    // The logical DPI of the screen widget is on (the primary screen before it has one).
    static TwipsScale of(const QWidget& widget);

    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    QPoint toPixels(int left, int top) const;
    QSize toPixels(TwipsSize size) const;
    // Each edge is converted on its own, as a twips table means it: left and width, not
    // left and right.
    QRect toPixels(TwipsRect rect) const;

private:
    double m_dotsPerInchX;
    double m_dotsPerInchY;
};

} // namespace windows
