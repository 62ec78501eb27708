#pragma once

// What a grabbed option's pixels say about its caption: how near its strokes come to a
// colour, and how many of its pixels are of a colour, in the caption's area right of the mark.

#include "reader/colour_table.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace tests {

inline QColor toQColor(reader::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

inline double distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Pixels of the caption area (right of the mark) that are close to colour.
inline int inkOf(const QImage& image, const QColor& colour) {
    int close = 0;
    for (int y = 8; y < image.height() - 8; ++y)
        for (int x = 20; x < image.width() - 2; ++x)
            close += distance(image.pixelColor(x, y), colour) < 60 ? 1 : 0;
    return close;
}

// How near the caption area's nearest pixel comes to colour: the strokes of a caption drawn
// in it reach it, give or take the smoothing of a thin face.
inline double nearestTo(const QImage& image, const QColor& colour) {
    double nearest = 1000;
    for (int y = 8; y < image.height() - 8; ++y)
        for (int x = 20; x < image.width() - 2; ++x)
            nearest = std::min(nearest, distance(image.pixelColor(x, y), colour));
    return nearest;
}

} // namespace tests
