#include "win32_twips.h"

namespace windows::win32 {

namespace {

// The per-monitor calls came with Windows 10; looked up at run time so that the program
// still starts where they are missing, and then scales by the screen's one DPI.
template <typename Function>
Function userFunction(const char* name) {
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    const FARPROC found = user32 != nullptr ? ::GetProcAddress(user32, name) : nullptr;
    // Through void (*)(), the one pointer type every function pointer converts to cleanly.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

const auto g_getDpiForWindow = userFunction<decltype(&::GetDpiForWindow)>("GetDpiForWindow");
const auto g_adjustForDpi =
    userFunction<decltype(&::AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
const auto g_metricForDpi =
    userFunction<decltype(&::GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");

UINT screenDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

UINT windowDpi(HWND window) {
    if (g_getDpiForWindow != nullptr) {
        const UINT dpi = g_getDpiForWindow(window);
        if (dpi != 0)
            return dpi;
    }
    return screenDpi();
}

PixelRect pixelRectAt(const ControlSpec& control, UINT dpi) {
    return pixelRect(control, dpi, dpi);
}

int twipsAt(int twips, UINT dpi) {
    return twipsToPixels(twips, dpi);
}

SIZE windowSizeFor(TwipsSize client, DWORD style, DWORD exStyle, UINT dpi) {
    RECT rect{0, 0, twipsAt(client.width, dpi), twipsAt(client.height, dpi)};
    if (g_adjustForDpi != nullptr)
        g_adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

int systemMetricAt(int index, UINT dpi) {
    if (g_metricForDpi != nullptr)
        return g_metricForDpi(index, dpi);
    return ::MulDiv(::GetSystemMetrics(index), static_cast<int>(dpi),
                    static_cast<int>(screenDpi()));
}

} // namespace windows::win32
