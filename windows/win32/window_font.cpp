/*
 * Makes fonts on demand for one DPI and keeps them by size and weight, so callers share the
 * handles and must not delete them.
 */
#include "window_font.h"

#include <cmath>

namespace windows::win32 {

namespace {

// 72 points to the inch, in hundredths: 800 at 96 DPI gives 10.67, which MulDiv rounds to 11.
constexpr int kHundredthsPerInch = 7200;

} // namespace

int hundredthsOf(double points) {
    // Rounded, as a cast alone would drop a whole hundredth when the product falls just short.
    return static_cast<int>(std::lround(points * 100));
}

WindowFonts::~WindowFonts() {
    for (const auto& [size, font] : m_fonts)
        ::DeleteObject(font);
}

HFONT WindowFonts::get(FontSize size) {
    const auto found = m_fonts.find(size);
    if (found != m_fonts.end())
        return found->second;
    LOGFONTW face{};
    // Negative: the character height, as a point size means it, not the cell height.
    face.lfHeight = -::MulDiv(size.hundredthsOfPoint, static_cast<int>(m_dpi), kHundredthsPerInch);
    face.lfWeight = size.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfOutPrecision = OUT_DEFAULT_PRECIS;
    face.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    ::lstrcpynW(face.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
    const HFONT font = ::CreateFontIndirectW(&face);
    m_fonts.emplace(size, font);
    return font;
}

} // namespace windows::win32
