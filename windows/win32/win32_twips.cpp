/*
 * Finds the DPI for a window and derives system metrics and outer window sizes from it. The
 * per-DPI functions of user32 are looked up once, during static initialisation, and a null pointer
 * selects the older call in each method. of() and ofNewWindow() also fall back to the screen's DPI
 * when the newer call returns 0.
 */
#include "win32_twips.h"

#include "scoped_handles.h"
#include "system_libraries.h"

namespace windows::win32 {

namespace {

// The per-monitor calls came with Windows 10; looked up at run time so that the program
// still starts where they are missing, and then scales by the screen's one DPI.
template <typename Function>
Function userFunction(const char* name) {
    return functionIn<Function>(::GetModuleHandleW(L"user32.dll"), name);
}

// decltype takes only the function's type, so the program does not import the function by name.
const auto g_getDpiForWindow = userFunction<decltype(&::GetDpiForWindow)>("GetDpiForWindow");
const auto g_getDpiForSystem = userFunction<decltype(&::GetDpiForSystem)>("GetDpiForSystem");
const auto g_adjustForDpi =
    userFunction<decltype(&::AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
const auto g_metricForDpi =
    userFunction<decltype(&::GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");

UINT screenDpi() {
    const WindowDc screen;
    const int dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

Scale Scale::of(HWND window) {
    if (g_getDpiForWindow != nullptr) {
        if (const UINT dpi = g_getDpiForWindow(window); dpi != 0)
            return Scale(dpi);
    }
    return Scale(screenDpi());
}

Scale Scale::ofNewWindow() {
    if (g_getDpiForSystem != nullptr) {
        if (const UINT dpi = g_getDpiForSystem(); dpi != 0)
            return Scale(dpi);
    }
    return Scale(screenDpi());
}

int Scale::metric(int index) const {
    if (g_metricForDpi != nullptr)
        return g_metricForDpi(index, m_dpi);
    // The plain metric is taken as being at the screen's DPI and scaled from there: 16 pixels at
    // 96 become 24 at 144.
    return ::MulDiv(::GetSystemMetrics(index), static_cast<int>(m_dpi),
                    static_cast<int>(screenDpi()));
}

SIZE Scale::windowSize(TwipsSize client, DWORD style, DWORD exStyle) const {
    RECT rect{0, 0, pixels(client.width), pixels(client.height)};
    if (g_adjustForDpi != nullptr)
        g_adjustForDpi(&rect, style, FALSE, exStyle, m_dpi);
    else
        ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    // The adjustment moves the left and top edges below zero, so the size is the difference: -3 to
    // 303 is 306 wide.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace windows::win32
