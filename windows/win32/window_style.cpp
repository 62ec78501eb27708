#include "window_style.h"

#include "control_ids.h"
#include "option_button.h"
#include "program_failure.h"
#include "win32_text.h"
#include "win32_twips.h"
#include "windows/caption_fit.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"

#include <algorithm>
#include <span>
#include <vector>

namespace windows::win32 {

namespace {

constexpr int kHundredthsPerInch = 7200;
constexpr std::wstring_view kWindowFace = L"MS Shell Dlg 2";
constexpr std::wstring_view kOhmSign = L"\u03A9";
// Faces with the ohm sign that every Windows of the last twenty years has.
constexpr std::wstring_view kOhmFaces[] = {L"Tahoma", L"Segoe UI", L"Arial",
                                           L"Microsoft Sans Serif"};

// Whether font, as the system made it, is the face asked for and has a glyph for every
// character of text.
bool drawsIn(HDC dc, HFONT font, std::wstring_view face, std::wstring_view text) {
    const HGDIOBJ old = ::SelectObject(dc, font);
    wchar_t realised[LF_FACESIZE]{};
    ::GetTextFaceW(dc, LF_FACESIZE, realised);
    std::wstring glyphText(text);
    std::vector<WORD> glyphs(glyphText.size());
    const DWORD done = ::GetGlyphIndicesW(dc, glyphText.c_str(), static_cast<int>(glyphText.size()),
                                          glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(dc, old);
    const bool sameFace = face.empty() || ::lstrcmpiW(realised, std::wstring(face).c_str()) == 0;
    return sameFace && done == glyphText.size() &&
           std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

} // namespace

WindowFonts::~WindowFonts() {
    for (const auto& [size, font] : m_fonts)
        ::DeleteObject(font);
}

HFONT WindowFonts::get(FontSize size) {
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(),
                                    [&size](const auto& made) { return made.first == size; });
    if (found != m_fonts.end())
        return found->second;
    LOGFONTW face{};
    // Negative: the character height, as a point size means it, not the cell height.
    face.lfHeight = -::MulDiv(size.hundredthsOfPoint, static_cast<int>(m_dpi), kHundredthsPerInch);
    face.lfWeight = size.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = size.charSet;
    face.lfOutPrecision = OUT_DEFAULT_PRECIS;
    face.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    const std::wstring name(size.face.empty() ? kWindowFace : size.face);
    ::lstrcpynW(face.lfFaceName, name.c_str(), LF_FACESIZE);
    const HFONT font = ::CreateFontIndirectW(&face);
    if (font == nullptr)
        throw SystemRefused("no se pudo crear la fuente de las ventanas");
    m_fonts.emplace_back(size, font);
    return font;
}

DrawableCaption drawableCaption(HDC dc, WindowFonts& fonts, FontSize size,
                                std::wstring_view caption) {
    if (caption != kOhmSign || drawsIn(dc, fonts.get(size), {}, caption))
        return {size, std::wstring(caption)};
    for (const std::wstring_view face : kOhmFaces) {
        FontSize other = size;
        other.face = face;
        if (drawsIn(dc, fonts.get(other), face, caption))
            return {other, std::wstring(caption)};
    }
    FontSize symbol = size;
    symbol.face = L"Symbol";
    symbol.charSet = SYMBOL_CHARSET;
    if (drawsIn(dc, fonts.get(symbol), symbol.face, L"W"))
        return {symbol, L"W"};
    return {size, std::wstring(caption)};
}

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
    RECT needed{0, 0, width, height};
    const HGDIOBJ old = ::SelectObject(dc, font);
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, room.format | DT_CALCRECT);
    ::SelectObject(dc, old);
    return needed.right - needed.left <= width && needed.bottom - needed.top <= height;
}

namespace {

// How many lines of font a text laid out in room needs.
int linesOf(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room) {
    if (text.empty())
        return 0;
    RECT needed = room.rect;
    const HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, room.format | DT_CALCRECT);
    ::SelectObject(dc, old);
    const int lineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    return (needed.bottom - needed.top + lineHeight / 2) / lineHeight;
}

} // namespace

Measured measureInRoom(HDC dc, HFONT font, std::wstring_view caption, std::wstring_view widest,
                       const CaptionRoom& room) {
    return {fitsRoom(dc, font, caption, room) && fitsRoom(dc, font, widest, room),
            linesOf(dc, font, caption, room)};
}

namespace {

std::span<const ControlSpec> tableOf(HWND window) {
    wchar_t className[64]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    const std::wstring_view name = className;
    if (name == kForm1Class)
        return form1::controls();
    if (name == kFrmAboutClass)
        return frm_about::controls();
    return {};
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
        if (!showsCaption(control) || child == nullptr)
            continue;
        RECT client{};
        ::GetClientRect(child, &client);
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        ::GetObjectW(font, sizeof(face), &face);
        const CaptionRoom room = captionRoom(control, {client.right, client.bottom}, dpi);
        const std::wstring caption = windowText(child);
        fits.push_back({control.name, caption, fitsRoom(dc, font, caption, room),
                        fitsRoom(dc, font, toWide(control.widest), room),
                        static_cast<int>(face.lfHeight), linesOf(dc, font, caption, room)});
    }
    ::ReleaseDC(window, dc);
    return fits;
}

} // namespace windows::win32
