#pragma once

// The face of both windows' captions and the sizes it is made in. Sizes are hundredths of a
// point, so that the ohm signs' 8.25 points and the fit's quarter-point steps are exact. A
// window keeps one WindowFonts for the DPI it is laid out at and makes a new one when the
// DPI changes; the fonts live as long as the set that made them.

#include <map>
#include <utility>
#include <windows.h>

namespace windows::win32 {

struct FontSize {
    int hundredthsOfPoint;
    bool bold = false;
    friend auto operator<=>(const FontSize&, const FontSize&) = default;
};

// "MS Shell Dlg 2" at 8 points, the face Windows gives its own dialogs (Tahoma, or what the
// system maps that name to).
inline constexpr FontSize kWindowFontSize{800};
inline constexpr int kSmallestHundredths = 600;
inline constexpr int kFitStepHundredths = 25;

int hundredthsOf(double points);

class WindowFonts {
public:
    explicit WindowFonts(UINT dpi) : m_dpi(dpi) {}
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;
    // Swapped rather than moved, so that the fonts still selected into the controls are
    // deleted only when the set that replaced them has been handed out.
    void swap(WindowFonts& other) noexcept {
        std::swap(m_dpi, other.m_dpi);
        m_fonts.swap(other.m_fonts);
    }

    UINT dpi() const { return m_dpi; }
    // Made on first use, then the same font for the same size.
    HFONT get(FontSize size);

private:
    UINT m_dpi;
    std::map<FontSize, HFONT> m_fonts;
};

} // namespace windows::win32
