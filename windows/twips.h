#pragma once

// Both windows are laid out in twips (1/1440 inch), as their tables give them. This is the
// one conversion from twips to pixels, by the logical DPI of the screen the window is on:
// 15 twips make a pixel at 96 DPI, 10 at 144, so a window keeps its proportions on a scaled
// screen. Each front-end asks its toolkit for the DPI and converts here.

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

// Rounded to the nearest pixel, halves away from zero, for any DPI.
constexpr int twipsToPixels(int twips, double dotsPerInch) {
    const double exact = twips * dotsPerInch / kTwipsPerInch;
    return static_cast<int>(exact < 0 ? exact - 0.5 : exact + 0.5);
}

// A rectangle in pixels: each edge is converted on its own, as a twips table means it (left
// and width, not left and right).
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

constexpr PixelRect toPixels(TwipsRect rect, double dpiX, double dpiY) {
    return {twipsToPixels(rect.left, dpiX), twipsToPixels(rect.top, dpiY),
            twipsToPixels(rect.width, dpiX), twipsToPixels(rect.height, dpiY)};
}

} // namespace windows
