/*
 * Reports, for a live window, whether each text-bearing control has room for its current caption
 * and for the widest text its row allows. The window's class picks the table, each row's index
 * gives the child's ID, and the child's own size and font go into the measurement.
 */
#include "fit_check.h"

#include "control_ids.h"
#include "win32_text.h"
#include "win32_twips.h"
#include "window_style.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"

#include <span>

namespace windows::win32 {

namespace {

std::span<const ControlSpec> tableOf(HWND window) {
    wchar_t className[64]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    const std::wstring_view name = className;
    if (name == kForm1Class)
        return form1::controls();
    if (name == kFrmAboutClass)
        return frm_about::controls();
    // An unknown class yields no rows, so the check returns an empty list.
    return {};
}

bool showsText(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button || kind == ControlKind::Option;
}

} // namespace

std::vector<CaptionFit> checkCaptionFits(HWND window) {
    std::vector<CaptionFit> fits;
    const std::span<const ControlSpec> table = tableOf(window);
    const UINT dpi = windowDpi(window);
    const HDC dc = ::GetDC(window);
    for (std::size_t row = 0; row < table.size(); ++row) {
        const ControlSpec& control = table[row];
        const HWND child = ::GetDlgItem(window, controlId(row));
        // Pictures and rows without a child window get no entry, so an index into the result need
        // not be a table row.
        if (!showsText(control.kind) || child == nullptr)
            continue;
        RECT client{};
        ::GetClientRect(child, &client);
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        ::GetObjectW(font, sizeof(face), &face);
        const CaptionRoom room = captionRoom(control, {client.right, client.bottom}, dpi);
        const std::wstring caption = windowText(child);
        // An empty widest text counts as fitting, because fitsRoom accepts empty text without
        // measuring.
        fits.push_back({control.name, caption, fitsRoom(dc, font, caption, room),
                        fitsRoom(dc, font, toWide(control.widest), room),
                        static_cast<int>(face.lfHeight)});
    }
    ::ReleaseDC(window, dc);
    return fits;
}

} // namespace windows::win32
