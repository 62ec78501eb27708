#include "form1.h"

#include "control_accessible.h"
#include "control_ids.h"
#include "frm_about.h"
#include "option_painter.h"
#include "program_resources.h"
#include "system_scheme.h"
#include "win32_message_box.h"
#include "win32_text.h"
#include "windows/form1_layout.h"
#include "windows/option_focus.h"

#include <commctrl.h>

namespace windows::win32 {

namespace {

using reader::kOptionCount;
using reader::OptionId;

} // namespace

Form1::Form1(LoadedWindows& windows, HighContrastQuery highContrast)
    : TopWindow(windows, form1::controls(), form1::tabOrder(), form1::kClientSize),
      m_highContrastQuery(highContrast) {
    createWindow(kForm1Class, form1::kCaption);
    hookOptions();
    m_highContrast = m_highContrastQuery();
    setIcons();
    m_controller.start();
}

void Form1::hookOptions() {
    for (OptionId id = 0; id < kOptionCount; ++id) {
        const std::size_t row = form1::rowOfOption(id);
        m_optionHooks[id].attach(controls().subclassAt(row), row, m_controller);
    }
}

void Form1::setIcons() {
    // On the window, not its class: a window with a dialog frame shows only an icon that was
    // given to it. The old ones go once the window holds the new.
    const HINSTANCE instance = loadedWindows().instance();
    Owned<HICON> bigIcon(loadProgramIcon(instance, scale().metric(SM_CXICON)));
    Owned<HICON> smallIcon(loadProgramIcon(instance, scale().metric(SM_CXSMICON)));
    ::SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.get()));
    ::SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.get()));
    m_bigIcon = std::move(bigIcon);
    m_smallIcon = std::move(smallIcon);
}

POINT Form1::placeFor(SIZE frame, const Scale&) const {
    // Centred on the screen: the work area of the primary monitor.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left + (work.right - work.left - frame.cx) / 2,
            work.top + (work.bottom - work.top - frame.cy) / 2};
}

LRESULT Form1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE || message == WM_SETTINGCHANGE) {
        // High contrast turned on or off, or other system colours: drawn again in them.
        m_highContrast = m_highContrastQuery();
        ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (message == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.code != NM_CUSTOMDRAW)
            return 0;
        return customDraw(reinterpret_cast<const NMCUSTOMDRAW&>(header));
    }
    return TopWindow::onMessage(message, wParam, lParam);
}

LRESULT Form1::customDraw(const NMCUSTOMDRAW& draw) {
    // The option is found by its ID, as its clicks are.
    const auto row = controls().rowOfId(static_cast<int>(draw.hdr.idFrom), draw.hdr.hwndFrom);
    const auto option = row ? form1::optionOfRow(*row) : std::nullopt;
    if (!option)
        return CDRF_DODEFAULT;
    if (draw.dwDrawStage != CDDS_PREPAINT)
        return CDRF_DODEFAULT;
    const form1::OptionFace& face = m_controller.face(*option);
    paintOption(draw.hdr.hwndFrom,
                m_highContrast ? form1::inHighContrast(face, {systemColour(COLOR_GRAYTEXT),
                                                              systemColour(COLOR_WINDOW),
                                                              systemColour(COLOR_WINDOWTEXT)})
                               : face,
                draw.hdc, draw.rc, scale());
    return CDRF_SKIPDEFAULT;
}

void Form1::clicked(std::size_t row) {
    // Nothing the drawing of the model sends is a user's action, nor is the click an option
    // sends as it takes the focus.
    if (m_drawing)
        return;
    if (const auto option = form1::optionOfRow(row); option && m_optionHooks[*option].takingFocus())
        return;
    m_controller.clicked(row);
}

HWND Form1::firstFocus() const {
    return controls().at(form1::firstFocusRow(m_controller.colourCodeReader().model()));
}

void Form1::drawFace(OptionId id) {
    ::InvalidateRect(controls().at(form1::rowOfOption(id)), nullptr, FALSE);
}

void Form1::drawOption(OptionId id, const reader::OptionState& state) {
    const HWND option = controls().at(form1::rowOfOption(id));
    m_drawing = true;
    const WPARAM check = state.value ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(::SendMessageW(option, BM_GETCHECK, 0, 0)) != check)
        ::SendMessageW(option, BM_SETCHECK, check, 0);
    // Only what changes: each change is a round of messages and a repaint.
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(option, GWL_STYLE));
    if (((style & WS_DISABLED) == 0) != state.enabled)
        ::EnableWindow(option, state.enabled);
    if (((style & WS_VISIBLE) != 0) != state.visible)
        ::ShowWindow(option, state.visible ? SW_SHOWNA : SW_HIDE);
    m_drawing = false;
}

void Form1::drawResult(reader::ResultLabel label, const std::string& text) {
    const HWND result = controls().at(form1::kResultRows[static_cast<std::size_t>(label)]);
    const std::wstring caption = toWide(text);
    // Set only on a change, so that an unchanged figure neither flickers nor is announced
    // again.
    if (windowText(result) != caption)
        ::SetWindowTextW(result, caption.c_str());
}

void Form1::drawUnit(reader::UnitLabel label, bool visible) {
    const HWND unit = controls().at(form1::kUnitRows[static_cast<std::size_t>(label)]);
    if (((::GetWindowLongPtrW(unit, GWL_STYLE) & WS_VISIBLE) != 0) != visible)
        ::ShowWindow(unit, visible ? SW_SHOWNA : SW_HIDE);
}

void Form1::paintNow() {
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Form1::showMessageBox(std::string_view prompt, std::string_view title,
                           const std::function<void()>& closing) {
    win32::showMessageBox(loadedWindows(), hwnd(), prompt, title, closing);
}

std::optional<std::size_t> Form1::focusedRow() const {
    return controls().rowOfChild(::GetFocus());
}

void Form1::focusRow(std::size_t row, bool) {
    // Remembered too, for a Form1 not yet active: it takes the focus when it is activated.
    rememberFocus(controls().at(row));
    if (::GetActiveWindow() == hwnd())
        ::SetFocus(controls().at(row));
}

void Form1::describeRow(std::size_t row, std::string_view description) {
    describeControl(controls().at(row), description);
}

void Form1::closeWindow() {
    ::DestroyWindow(hwnd());
}

void Form1::openAbout() {
    // Owned by the hidden window, not by Form1, so that it lives on after Form1 is closed
    // and keeps the program running meanwhile. A second click shows the same dialog again.
    LoadedWindow* about = loadedWindows().about();
    if (about == nullptr)
        about = &loadedWindows().loadAbout(
            std::make_unique<frmAbout>(loadedWindows(), runtime::systemPlatform()));
    about->bringToFront();
}

} // namespace windows::win32
