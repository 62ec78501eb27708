/*
 * Checks the texts of a window's controls against their room in two independent ways. One pairs
 * each table row with its child window and puts the child's font and room through the windows' own
 * measuring functions; the other lets GDI draw a label's text on an off-screen bitmap and counts
 * the dark pixels beyond the client area. Both find a child by its row's control id, so the table
 * must be the one the window was made from. Nothing is kept between calls, so each result holds
 * for the fonts and texts of that moment and has to be taken again after a DPI change.
 */
#include "caption_check.h"

#include "windows/caption_fit.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/scoped_handles.h"
#include "windows/win32/win32_text.h"
#include "windows/win32/win32_twips.h"
#include "windows/win32/window_style.h"

#include <gtest/gtest.h>

namespace tests::win32 {

using namespace windows::win32;

namespace {

// A made child of a row that shows a caption, with the font it has and the room its text is
// laid out in.
struct LaidOutChild {
    // Refers to the caller's table, which must outlive this entry.
    const windows::ControlSpec& control;
    HWND child;
    HFONT font;
    CaptionRoom room;
};

// Rows that show no caption or have no child are skipped, so an entry's position here is not its
// row number; use control to get back to the row.
std::vector<LaidOutChild> laidOutChildren(HWND window,
                                          std::span<const windows::ControlSpec> table) {
    std::vector<LaidOutChild> children;
    const Scale scale = Scale::of(window);
    for (std::size_t row = 0; row < table.size(); ++row) {
        const windows::ControlSpec& control = table[row];
        const HWND child = ::GetDlgItem(window, controlId(row));
        if (!windows::showsCaption(control) || child == nullptr)
            continue;
        RECT client{};
        ::GetClientRect(child, &client);
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
        children.push_back(
            {control, child, font, captionRoom(control, {client.right, client.bottom}, scale)});
    }
    return children;
}

} // namespace

// Measures the caption the control has now and, apart from it, the widest text its row names,
// since a short caption may fit where a later figure would not. The names returned are views of
// the table's.
std::vector<CaptionFit> checkCaptionFits(HWND window, std::span<const windows::ControlSpec> table) {
    std::vector<CaptionFit> fits;
    const WindowDc dc(window);
    for (const auto& [control, child, font, room] : laidOutChildren(window, table)) {
        LOGFONTW face{};
        ::GetObjectW(font, sizeof(face), &face);
        const std::wstring caption = windowText(child);
        const windows::Measured captionAlone = measureInRoom(dc.get(), font, caption, {}, room);
        fits.push_back({control.name, caption, captionAlone.fits,
                        fitsRoom(dc.get(), font, toWide(control.widest), room),
                        static_cast<int>(face.lfHeight), captionAlone.lines});
    }
    return fits;
}

void expectEveryCaptionFits(HWND window, std::span<const windows::ControlSpec> table) {
    const std::vector<CaptionFit> fits = checkCaptionFits(window, table);
    // Without this, a window whose children were not found would pass, as the loop would have
    // nothing to check.
    EXPECT_FALSE(fits.empty());
    for (const CaptionFit& fit : fits) {
        EXPECT_TRUE(fit.captionFits) << fit.name << ": its caption, font height " << fit.fontHeight;
        EXPECT_TRUE(fit.widestFits) << fit.name << ": its widest figure";
    }
}

std::vector<TextSpan> shownTextSpans(HWND window, std::span<const windows::ControlSpec> table) {
    std::vector<TextSpan> spans;
    const WindowDc dc(window);
    for (const auto& [control, child, font, room] : laidOutChildren(window, table)) {
        // Shown as a child of its window, whether or not the window itself is on screen.
        const std::wstring text = windowText(child);
        if (control.kind != windows::ControlKind::Label || text.empty() ||
            (::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        const SIZE needed = neededFor(dc.get(), font, text, room);
        // The room is in the child's client coordinates; the spans are given in the window's, so
        // that labels can be compared with each other.
        POINT origin{room.rect.left, room.rect.top};
        ::MapWindowPoints(child, window, &origin, 1);
        // With the room starting at 32, 98 wide, and a text needing 60, a right-aligned label
        // spans 70 to 130 and any other 32 to 92.
        const LONG left = control.rightAligned
                              ? origin.x + (room.rect.right - room.rect.left) - needed.cx
                              : origin.x;
        spans.push_back({std::string(control.name), static_cast<double>(left),
                         static_cast<double>(left + needed.cx), static_cast<double>(origin.y),
                         static_cast<double>(origin.y + needed.cy)});
    }
    return spans;
}

int inkOutsideLabel(HWND label, std::wstring_view text) {
    // Room on each side for stray ink: a 98 x 50 label gets a 258 x 210 canvas. Ink more than 80
    // pixels out is cut off and not counted.
    constexpr int kMargin = 80;
    RECT client{};
    ::GetClientRect(label, &client);
    const int width = client.right + 2 * kMargin;
    const int height = client.bottom + 2 * kMargin;
    const WindowDc screen(nullptr);
    const MemoryDc dc(screen.get());
    // Made to match the screen, not the memory DC: a new memory DC holds a monochrome bitmap, and
    // one made to match it would be monochrome too.
    const Owned<HBITMAP> canvas(::CreateCompatibleBitmap(screen.get(), width, height));
    const Selected onCanvas(dc.get(), canvas.get());
    RECT all{0, 0, width, height};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    const Selected inFont(dc.get(),
                          reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    ::SetTextColor(dc.get(), RGB(0, 0, 0));
    ::SetBkMode(dc.get(), TRANSPARENT);
    // As a STATIC control of these styles draws its text.
    const LONG style = ::GetWindowLongW(label, GWL_STYLE);
    // DT_NOCLIP lets the text run over its rectangle, which is the ink to be counted.
    UINT format = DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP;
    if ((style & SS_TYPEMASK) == SS_RIGHT)
        format |= DT_RIGHT;
    else if ((style & SS_TYPEMASK) == SS_CENTER)
        format |= DT_CENTER;
    // Without this flag DrawTextW would take an ampersand as a prefix and underline the next
    // character instead of showing it.
    if ((style & SS_NOPREFIX) != 0)
        format |= DT_NOPREFIX;
    RECT room{kMargin, kMargin, kMargin + client.right, kMargin + client.bottom};
    ::DrawTextW(dc.get(), text.data(), static_cast<int>(text.size()), &room, format);
    int outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= kMargin && x < kMargin + client.right && y >= kMargin &&
                                y < kMargin + client.bottom;
            const COLORREF pixel = ::GetPixel(dc.get(), x, y);
            // Black text on white leaves grey edges when smoothed, and only pixels averaging under
            // 160 count: a grey of 150 sums to 450, below 480, and counts, while one of 170 sums
            // to 510 and does not.
            if (!inside && GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 160)
                ++outside;
        }
    return outside;
}

// Hidden labels are checked as well, and a label appears twice if both its texts run over.
std::vector<InkOutside> labelsWithInkOutside(HWND window,
                                             std::span<const windows::ControlSpec> table) {
    std::vector<InkOutside> found;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const windows::ControlSpec& control = table[row];
        const HWND label = ::GetDlgItem(window, controlId(row));
        if (control.kind != windows::ControlKind::Label || label == nullptr)
            continue;
        if (const int pixels = inkOutsideLabel(label, windowText(label)); pixels > 0)
            found.push_back({control.name, "its caption", pixels});
        if (control.widest.empty())
            continue;
        if (const int pixels = inkOutsideLabel(label, toWide(control.widest)); pixels > 0)
            found.push_back({control.name, "its widest figure", pixels});
    }
    return found;
}

// GoogleTest finds this by its name and argument type and uses it to print the entries in a
// failure message.
void PrintTo(const InkOutside& ink, std::ostream* out) {
    *out << ink.name << ", " << ink.what << ": " << ink.pixels << " pixels outside";
}

} // namespace tests::win32
