#pragma once

// Pixels of what a window of tindaro.exe shows, copied from its client area on the screen,
// and of text this process draws itself, to compare glyphs with.

#include "reader/colour_table.h"
#include "windows/twips.h"

#include <string>
#include <vector>
#include <windows.h>

namespace tests::win32 {

class ClientImage {
public:
    // The window's client area as it is on the screen now; empty if it cannot be read.
    static ClientImage of(HWND window);
    // text in black on white, in face at pointSize for dpi, in an image of the text's size;
    // unsmoothed unless quality says otherwise.
    static ClientImage ofText(const std::wstring& text, const wchar_t* face, double pointSize,
                              int dpi, BYTE quality = NONANTIALIASED_QUALITY);

    bool empty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    reader::Rgb at(int x, int y) const;

private:
    static ClientImage fromDc(HDC source, int width, int height);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels; // 0x00RRGGBB, top row first
};

// The pixels of area that differ from ground by more than a trace of smoothing.
struct Ink {
    int count = 0;
    windows::PixelRect box{}; // of the ink; empty when count is 0
};
Ink inkOf(const ClientImage& image, const windows::PixelRect& area, reader::Rgb ground);

// How many pixels differ between the ink of two areas, laid over each other at the top left
// of their ink: 0 for one glyph drawn twice alike, more the more two glyphs differ.
struct InkedArea {
    const ClientImage& image;
    windows::PixelRect area;
    reader::Rgb ground;
};
int inkDifference(const InkedArea& one, const InkedArea& other);

// Whether the ink is a hollow rectangle, the box fonts draw for a character they lack:
// every pixel of the box's edge inked, none inside.
bool isHollowRectangle(const ClientImage& image, const windows::PixelRect& area,
                       reader::Rgb ground);

int greyOf(reader::Rgb colour);
int distance(reader::Rgb a, reader::Rgb b);

} // namespace tests::win32
