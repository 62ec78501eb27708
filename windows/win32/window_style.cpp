#include "window_style.h"

#include "failure_barrier.h"

#include <algorithm>
#include <vector>

namespace windows::win32 {

namespace {

constexpr int kHundredthsPerInch = 7200;
constexpr std::wstring_view kWindowFace = L"MS Shell Dlg 2";
constexpr std::wstring_view kOhmSign = L"\u03A9";
// Faces with the ohm sign that every Windows of the last twenty years has.
constexpr std::wstring_view kOhmFaces[] = {L"Tahoma", L"Segoe UI", L"Arial",
                                           L"Microsoft Sans Serif"};

// The classic radio mark is 13 pixels across at 96 DPI, with about a third of that as the
// gap before the caption.
constexpr int kMarkAt96 = 13;
constexpr int kGapAt96 = 4;

// Whether font, as the system made it, is the face asked for and has a glyph for every
// character of text.
bool drawsIn(HDC dc, HFONT font, std::wstring_view face, std::wstring_view text) {
    const Selected selected(dc, font);
    wchar_t realised[LF_FACESIZE]{};
    ::GetTextFaceW(dc, LF_FACESIZE, realised);
    std::wstring glyphText(text);
    std::vector<WORD> glyphs(glyphText.size());
    const DWORD done = ::GetGlyphIndicesW(dc, glyphText.c_str(), static_cast<int>(glyphText.size()),
                                          glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    const bool sameFace = face.empty() || ::lstrcmpiW(realised, std::wstring(face).c_str()) == 0;
    return sameFace && done == glyphText.size() &&
           std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

} // namespace

SIZE neededFor(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room) {
    RECT needed{0, 0, room.rect.right - room.rect.left, room.rect.bottom - room.rect.top};
    const Selected selected(dc, font);
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, room.format | DT_CALCRECT);
    return {needed.right - needed.left, needed.bottom - needed.top};
}

HFONT WindowFonts::get(FontRequest request) {
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(),
                                    [&request](const auto& made) { return made.first == request; });
    if (found != m_fonts.end())
        return found->second.get();
    LOGFONTW face{};
    // Negative: the character height, as a point size means it, not the cell height.
    face.lfHeight =
        -::MulDiv(request.hundredthsOfPoint, static_cast<int>(m_scale.dpi()), kHundredthsPerInch);
    face.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = request.charSet;
    face.lfOutPrecision = OUT_DEFAULT_PRECIS;
    face.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    const std::wstring name(request.face.empty() ? kWindowFace : request.face);
    ::lstrcpynW(face.lfFaceName, name.c_str(), LF_FACESIZE);
    Owned<HFONT> font(::CreateFontIndirectW(&face));
    if (!font)
        throw SystemRefused("no se pudo crear la fuente de las ventanas");
    return m_fonts.emplace_back(request, std::move(font)).second.get();
}

DrawableCaption drawableCaption(HDC dc, WindowFonts& fonts, FontRequest font,
                                std::wstring_view caption) {
    if (caption != kOhmSign || drawsIn(dc, fonts.get(font), {}, caption))
        return {font, std::wstring(caption)};
    for (const std::wstring_view face : kOhmFaces) {
        FontRequest other = font;
        other.face = face;
        if (drawsIn(dc, fonts.get(other), face, caption))
            return {other, std::wstring(caption)};
    }
    FontRequest symbol = font;
    symbol.face = L"Symbol";
    symbol.charSet = SYMBOL_CHARSET;
    if (drawsIn(dc, fonts.get(symbol), symbol.face, L"W"))
        return {symbol, L"W"};
    return {font, std::wstring(caption)};
}

int optionMarkSize(const Scale& scale) {
    return scale.fromPixelsAt96(kMarkAt96);
}

RECT optionTextRect(RECT client, const Scale& scale) {
    client.left += scale.fromPixelsAt96(kMarkAt96 + kGapAt96);
    return client;
}

CaptionRoom captionRoom(const ControlSpec& control, SIZE client, const Scale& scale) {
    const RECT whole{0, 0, client.cx, client.cy};
    switch (control.kind) {
    case ControlKind::Button: {
        // Inside the button's raised edges on both sides, where its text and focus sit.
        const int edgeX = 2 * scale.metric(SM_CXEDGE);
        const int edgeY = 2 * scale.metric(SM_CYEDGE);
        return {{edgeX, edgeY, client.cx - edgeX, client.cy - edgeY},
                DT_SINGLELINE | DT_CENTER | DT_VCENTER};
    }
    case ControlKind::Option:
        return {optionTextRect(whole, scale), kOptionTextFormat};
    default:
        // A STATIC control wraps its text at word boundaries over its whole client area.
        return {whole, DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS |
                           static_cast<UINT>(control.rightAligned ? DT_RIGHT : DT_LEFT)};
    }
}

namespace {

bool withinRoom(SIZE needed, const CaptionRoom& room) {
    return needed.cx <= room.rect.right - room.rect.left &&
           needed.cy <= room.rect.bottom - room.rect.top;
}

int linesOfHeight(HDC dc, HFONT font, int height) {
    TEXTMETRICW metrics{};
    const Selected selected(dc, font);
    ::GetTextMetricsW(dc, &metrics);
    const int lineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    return (height + lineHeight / 2) / lineHeight;
}

} // namespace

bool fitsRoom(HDC dc, HFONT font, std::wstring_view text, const CaptionRoom& room) {
    return text.empty() || withinRoom(neededFor(dc, font, text, room), room);
}

Measured measureInRoom(HDC dc, HFONT font, std::wstring_view caption, std::wstring_view widest,
                       const CaptionRoom& room) {
    // The caption measured once, for whether it fits and for its lines.
    Measured measured{true, 0};
    if (!caption.empty()) {
        const SIZE needed = neededFor(dc, font, caption, room);
        measured = {withinRoom(needed, room), linesOfHeight(dc, font, needed.cy)};
    }
    measured.fits = measured.fits && fitsRoom(dc, font, widest, room);
    return measured;
}

} // namespace windows::win32
