/*
 * Measures the captions of a window's controls as they stand on screen, giving one result for each
 * row that shows a caption and has a control. Both the current caption and the row's widest text
 * are tried in the same room with the control's own font.
 */
#include "caption_check.h"

#include "windows/caption_fit.h"
#include "windows/win32/control_ids.h"
#include "windows/win32/scoped_handles.h"
#include "windows/win32/win32_text.h"
#include "windows/win32/win32_twips.h"
#include "windows/win32/window_style.h"

namespace tests::win32 {

using namespace windows::win32;

std::vector<CaptionFit> checkCaptionFits(HWND window, std::span<const windows::ControlSpec> table) {
    std::vector<CaptionFit> fits;
    const Scale scale = Scale::of(window);
    const WindowDc dc(window);
    for (std::size_t row = 0; row < table.size(); ++row) {
        const windows::ControlSpec& control = table[row];
        // The id comes from the row's position, so the table must be the one the window was built
        // from, in the same order.
        const HWND child = ::GetDlgItem(window, controlId(row));
        if (!windows::showsCaption(control) || child == nullptr)
            continue;
        RECT client{};
        ::GetClientRect(child, &client);
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        ::GetObjectW(font, sizeof(face), &face);
        // A client area starts at 0,0, so right and bottom are its width and height in pixels.
        const CaptionRoom room = captionRoom(control, {client.right, client.bottom}, scale);
        const std::wstring caption = windowText(child);
        fits.push_back({control.name, caption, fitsRoom(dc.get(), font, caption, room),
                        fitsRoom(dc.get(), font, toWide(control.widest), room),
                        static_cast<int>(face.lfHeight), linesIn(dc.get(), font, caption, room)});
    }
    return fits;
}

} // namespace tests::win32
