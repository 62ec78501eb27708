/*
 * Copies what a window or a piece of drawn text looks like into memory and measures the ink in it,
 * a pixel being ink when it stands far enough from a given ground colour. A window is first
 * repainted and waited for, and text is drawn black on white off screen; both then pass through
 * the same copy from a device context. The measurements share one test for ink, so a box, a
 * comparison and a frame check agree on which pixels count.
 */
#include "client_image.h"

#include "wait_until.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tests::win32 {

namespace {

// A pixel at exactly this distance is still ground: on white, a grey of 207 (48 away) is not ink
// and one of 206 is.
constexpr int kInkThreshold = 48;

bool inked(const ClientImage& image, int x, int y, reader::Rgb ground) {
    return distance(image.at(x, y), ground) > kInkThreshold;
}

// With no rectangle and no erasing this only asks; the update region stays for the window's own
// paint.
bool hasUpdateRegion(HWND window) {
    return ::GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

// Sets the flag and never clears it, so a painted child cannot hide an unpainted one met earlier;
// TRUE keeps the enumeration going.
BOOL CALLBACK noteUnpaintedChild(HWND child, LPARAM unpainted) {
    if (hasUpdateRegion(child))
        *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}

bool isPainted(HWND window) {
    bool unpainted = hasUpdateRegion(window);
    ::EnumChildWindows(window, noteUnpaintedChild, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

// The window of another process painted anew and on the screen. RDW_UPDATENOW does not wait
// for another process's paints; its windows are painted once none has anything left to
// paint, and on the screen once its thread has gone idle after that, which is when Wine
// puts what it painted on the display: two messages later.
void repaintAndWait(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    waitUntil([window] { return isPainted(window); });
    // The answer to WM_NULL comes only when the window's thread handles messages again, and the
    // timeout keeps a hung program from blocking the test for good.
    for (int round = 0; round < 2; ++round) {
        DWORD_PTR ignored = 0;
        ::Sleep(20);
        ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    }
}

} // namespace

// Size and pixels are set together, after the copy succeeded; a width or height of zero or less,
// or a failed step, gives an empty image.
ClientImage ClientImage::fromDc(HDC source, int width, int height) {
    ClientImage image;
    if (width <= 0 || height <= 0)
        return image;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows have no padding, so width times height values can be taken in
    // one run.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC memory = ::CreateCompatibleDC(source);
    const HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        // Put back before the bitmap is deleted, as GDI does not delete a bitmap still selected
        // into a device context.
        const HGDIOBJ previous = ::SelectObject(memory, bitmap);
        if (::BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY)) {
            // Copied out because this memory belongs to the bitmap and goes with it.
            const auto* first = static_cast<const std::uint32_t*>(bits);
            image.m_pixels.assign(first, first + static_cast<std::size_t>(width) *
                                                     static_cast<std::size_t>(height));
            image.m_width = width;
            image.m_height = height;
        }
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    return image;
}

ClientImage ClientImage::of(HWND window) {
    repaintAndWait(window);
    RECT client{};
    ::GetClientRect(window, &client);
    const HDC dc = ::GetDC(window);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    ClientImage image = fromDc(dc, client.right, client.bottom);
    ::ReleaseDC(window, dc);
    return image;
}

ClientImage ClientImage::ofText(const std::wstring& text, const wchar_t* face, double pointSize,
                                int dpi, BYTE quality) {
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    LOGFONTW look{};
    // Negative asks for the height of the characters, not of the line cell: 8.25 points at 96 DPI
    // give -11, at 144 DPI 16.5 rounds to -17.
    look.lfHeight = -static_cast<LONG>(std::lround(pointSize * dpi / 72.0));
    look.lfCharSet = DEFAULT_CHARSET;
    look.lfQuality = quality;
    ::wcsncpy(look.lfFaceName, face, LF_FACESIZE - 1);
    const HFONT font = ::CreateFontIndirectW(&look);
    const HGDIOBJ previousFont = ::SelectObject(memory, font);
    SIZE size{};
    ::GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &size);
    // Made from the screen, as a new memory context holds a monochrome bitmap and would yield
    // another.
    const HBITMAP canvas = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    const HGDIOBJ previousBitmap = ::SelectObject(memory, canvas);
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(memory, RGB(0, 0, 0));
    ::SetBkMode(memory, TRANSPARENT);
    ::TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    ClientImage image = fromDc(memory, size.cx, size.cy);
    ::SelectObject(memory, previousBitmap);
    ::SelectObject(memory, previousFont);
    ::DeleteObject(canvas);
    ::DeleteObject(font);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return image;
}

// Needs x and y inside the image: an x equal to the width would read the next row's first pixel. A
// value of 0x003FF23F unpacks to 63, 242, 63.
reader::Rgb ClientImage::at(int x, int y) const {
    const std::uint32_t pixel =
        m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                 static_cast<std::size_t>(x)];
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

Ink inkOf(const ClientImage& image, const windows::PixelRect& area, reader::Rgb ground) {
    Ink ink;
    // The bounds start inside out, so the first inked pixel sets all four: in an area at 10,5 of 4
    // by 3, a lone one at 12,6 gives the box 12,6 of 1 by 1.
    int left = area.left + area.width;
    int top = area.top + area.height;
    int right = area.left - 1;
    int bottom = area.top - 1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (!inked(image, x, y, ground))
                continue;
            ++ink.count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (ink.count > 0)
        ink.box = {left, top, right - left + 1, bottom - top + 1};
    return ink;
}

// Lays the two ink boxes corner on corner, so where the ink sits in its area does not count. Past
// the smaller box there is no ink: solid bars of 3 by 1 and 5 by 1 differ by 2.
int inkDifference(const InkedArea& one, const InkedArea& other) {
    const Ink a = inkOf(one.image, one.area, one.ground);
    const Ink b = inkOf(other.image, other.area, other.ground);
    const int width = std::max(a.box.width, b.box.width);
    const int height = std::max(a.box.height, b.box.height);
    const auto inkAt = [](const InkedArea& in, const Ink& ink, int x, int y) {
        return x < ink.box.width && y < ink.box.height &&
               inked(in.image, ink.box.left + x, ink.box.top + y, in.ground);
    };
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += inkAt(one, a, x, y) != inkAt(other, b, x, y) ? 1 : 0;
    return differing;
}

bool isHollowRectangle(const ClientImage& image, const windows::PixelRect& area,
                       reader::Rgb ground) {
    const Ink ink = inkOf(image, area, ground);
    const windows::PixelRect& box = ink.box;
    if (ink.count == 0 || box.width < 3 || box.height < 3)
        return false;
    int edge = 0;
    int inside = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            const bool onEdge = x == box.left || y == box.top || x == box.left + box.width - 1 ||
                                y == box.top + box.height - 1;
            if (inked(image, x, y, ground))
                ++(onEdge ? edge : inside);
        }
    }
    // The four corners belong to two sides each, hence the 4 taken off: a box of 5 by 4 needs 14
    // inked edge pixels. One gap in the edge or one inked pixel inside fails it.
    return edge == 2 * (box.width + box.height) - 4 && inside == 0;
}

// The weights add up to 100, so white stays 255; dividing last loses less than one level.
int greyOf(reader::Rgb colour) {
    return (colour.red * 30 + colour.green * 59 + colour.blue * 11) / 100;
}

// The largest difference in one channel, not a sum: 96,0,0 is 96 from black and 255 from white.
// Zero means the same colour.
int distance(reader::Rgb a, reader::Rgb b) {
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

} // namespace tests::win32
