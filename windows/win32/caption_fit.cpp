/*
 * Measures captions against the space their control leaves them and shrinks the font until they
 * fit. The room pairs a rectangle with DrawTextW flags, so that measuring wraps or keeps one line
 * as the control's kind requires. The size search measures again at each step against that same
 * room.
 */
#include "caption_fit.h"

#include "dpi.h"
#include "option_painting.h"

#include <algorithm>

namespace windows::win32 {

CaptionRoom captionRoom(const ControlSpec& control, SIZE client, UINT dpi) {
    const RECT whole{0, 0, client.cx, client.cy};
    switch (control.kind) {
    case ControlKind::Button: {
        // Inside the button's raised edges on both sides, where its text and focus sit.
        const int edgeX = 2 * systemMetricAt(SM_CXEDGE, dpi);
        const int edgeY = 2 * systemMetricAt(SM_CYEDGE, dpi);
        return {{edgeX, edgeY, client.cx - edgeX, client.cy - edgeY},
                DT_SINGLELINE | DT_CENTER | DT_VCENTER};
    }
    case ControlKind::Option:
        return {optionTextRect(whole, dpi), kOptionTextFormat};
    default:
        // A STATIC control wraps its text at word boundaries over its whole client area.
        return {whole, DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS |
                           static_cast<UINT>(control.rightAligned ? DT_RIGHT : DT_LEFT)};
    }
}

bool fitsRoom(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room) {
    if (text.empty())
        return true;
    const int width = room.rect.right - room.rect.left;
    const int height = room.rect.bottom - room.rect.top;
    // DT_CALCRECT draws nothing and rewrites this rectangle: wrapped text grows downwards, while a
    // single line, or a word too long to break, widens it past the room.
    RECT needed{0, 0, width, height};
    const HGDIOBJ old = ::SelectObject(dc, font);
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, room.format | DT_CALCRECT);
    ::SelectObject(dc, old);
    return needed.right - needed.left <= width && needed.bottom - needed.top <= height;
}

FontSize fittedSize(HDC dc, WindowFonts& fonts, FontSize start, std::span<const std::wstring> texts,
                    const CaptionRoom& room) {
    FontSize size = start;
    const auto fitsAll = [&] {
        const HFONT font = fonts.get(size);
        return std::all_of(texts.begin(), texts.end(), [&](const std::wstring& text) {
            return fitsRoom(dc, font, text, room);
        });
    };
    // The floor is checked before stepping, so an unfitting 610 with steps of 25 and a floor of
    // 600 stays 610, and the size returned may still not fit.
    while (!fitsAll() && size.hundredthsOfPoint - kFitStepHundredths >= kSmallestHundredths)
        size.hundredthsOfPoint -= kFitStepHundredths;
    return size;
}

} // namespace windows::win32
