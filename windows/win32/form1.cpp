#include "form1.h"

#include "control_ids.h"
#include "dpi.h"
#include "frm_about.h"
#include "message_boxes.h"
#include "option_painting.h"
#include "program_resources.h"
#include "win32_text.h"
#include "windows/form1_layout.h"
#include "windows/option_focus.h"

#include <commctrl.h>
#include <utility>

namespace windows::win32 {

namespace {

using reader::kOptionCount;
using reader::OptionId;

} // namespace

Form1::Form1(LoadedWindows& windows)
    : TopWindow(windows, form1::kClientSize), m_layout(form1::controls(), form1::tabOrder()) {
    createWindow(kForm1Class, form1::kCaption);
    createChildren();
    sizeForDpi();
    setIcons();
    drawModel();
    centreOnWorkArea();
    // The first option in tab order takes the focus when Form1 is first activated, which
    // selects nothing.
    rememberFocus(firstFocus());
}

Form1::~Form1() {
    if (m_bigIcon != nullptr)
        ::DestroyIcon(m_bigIcon);
    if (m_smallIcon != nullptr)
        ::DestroyIcon(m_smallIcon);
}

void Form1::createChildren() {
    m_layout.create(hwnd());
    for (OptionId id = 0; id < kOptionCount; ++id) {
        m_options[id] = m_layout.at(form1::kFirstOptionRow + id);
        m_optionHooks[id].attach(m_options[id], *this);
    }
    for (std::size_t i = 0; i < m_results.size(); ++i)
        m_results[i] = m_layout.find(reader::kResultLabelNames[i]);
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_units[i] = m_layout.find(reader::kUnitLabelNames[i]);
}

void Form1::setIcons() {
    // Set on the window as well as on its class: a window with a dialog frame shows only
    // an icon that was given to it.
    const UINT dpi = windowDpi(hwnd());
    const HINSTANCE instance = loadedWindows().instance();
    m_bigIcon = loadProgramIcon(instance, systemMetricAt(SM_CXICON, dpi));
    m_smallIcon = loadProgramIcon(instance, systemMetricAt(SM_CXSMICON, dpi));
    ::SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
    ::SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
}

void Form1::layOut(UINT dpi) {
    m_layout.place(dpi);
}

void Form1::centreOnWorkArea() {
    RECT frame{};
    ::GetWindowRect(hwnd(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    ::SetWindowPos(hwnd(), nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1::drawModel() {
    const reader::ControlModel& model = m_reader.model();
    m_drawing = true;
    for (OptionId id = 0; id < kOptionCount; ++id) {
        const reader::OptionState& state = model.option(id);
        const HWND option = m_options[id];
        const WPARAM check = state.value ? BST_CHECKED : BST_UNCHECKED;
        if (static_cast<WPARAM>(::SendMessageW(option, BM_GETCHECK, 0, 0)) != check)
            ::SendMessageW(option, BM_SETCHECK, check, 0);
        ::EnableWindow(option, state.enabled);
        ::ShowWindow(option, state.visible ? SW_SHOWNA : SW_HIDE);
    }
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const std::wstring caption = toWide(model.caption(static_cast<reader::ResultLabel>(i)));
        // Set only on a change, so that an unchanged figure neither flickers nor is announced
        // again.
        if (windowText(m_results[i]) != caption)
            ::SetWindowTextW(m_results[i], caption.c_str());
    }
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        const bool visible = model.unitVisible(static_cast<reader::UnitLabel>(i));
        ::ShowWindow(m_units[i], visible ? SW_SHOWNA : SW_HIDE);
    }
    m_drawing = false;
}

LRESULT Form1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Only a control's click; IDOK and IDCANCEL, which the dialog manager sends for
        // Enter and Esc, do nothing here.
        if (lParam != 0 && HIWORD(wParam) == BN_CLICKED)
            command(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_PAINT:
        paint();
        return 0;
    default:
        return TopWindow::onMessage(message, wParam, lParam);
    }
}

void Form1::command(HWND from) {
    // Nothing the drawing of the model sends is a user's action, and no action runs while a
    // message box is open, whoever posted the click.
    if (m_drawing || messageBoxOpen())
        return;
    const std::string_view name = m_layout.clickedName(from);
    if (name.empty())
        return;
    const OptionId option = optionOf(from);
    if (option < kOptionCount) {
        if (!m_optionHooks[option].takingFocus())
            optionClicked(option);
        return;
    }
    using Handler = void (Form1::*)();
    static constexpr std::array<std::pair<std::string_view, Handler>, 3> kButtons{{
        {"otra", &Form1::otraClicked},
        {"Command1", &Form1::command1Clicked},
        {"acercade", &Form1::acercadeClicked},
    }};
    for (const auto& [button, handler] : kButtons) {
        if (button == name)
            (this->*handler)();
    }
}

LRESULT Form1::notify(const NMHDR& header) {
    if (header.code != NM_CUSTOMDRAW)
        return 0;
    const OptionId option = optionOf(header.hwndFrom);
    if (option >= kOptionCount)
        return CDRF_DODEFAULT;
    m_optionHooks[option].customDrawSeen();
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
    if (draw.dwDrawStage != CDDS_PREPAINT)
        return CDRF_DODEFAULT;
    paintOption(header.hwndFrom, draw.hdc, draw.rc);
    return CDRF_SKIPDEFAULT;
}

void Form1::paint() {
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(hwnd(), &paint);
    m_layout.paintLines(dc);
    ::EndPaint(hwnd(), &paint);
}

void Form1::optionClicked(OptionId option) {
    const HWND focused = ::GetFocus();
    const reader::ClickOutcome outcome = m_reader.click(option);
    drawModel();
    if (outcome == reader::ClickOutcome::Rejected)
        rejectValue();
    keepFocusOnOffer(focused);
}

void Form1::rejectValue() {
    // Painted now, not when the message loop gets to it: the box is read over the results
    // it refers to.
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    showMessageBox(hwnd(), reader::kRejectedPrompt, reader::kRejectedTitle);
    m_reader.reset();
    drawModel();
}

void Form1::otraClicked() {
    m_reader.reset();
    drawModel();
}

void Form1::command1Clicked() {
    ::DestroyWindow(hwnd());
}

void Form1::acercadeClicked() {
    // Owned by the hidden window, not by Form1, so that it lives on after Form1 is closed
    // and keeps the program running meanwhile. A second click shows the same dialog again.
    frmAbout* about = loadedWindows().find<frmAbout>();
    if (about == nullptr) {
        auto created = std::make_unique<frmAbout>(loadedWindows(), runtime::systemPlatform());
        about = created.get();
        loadedWindows().load(std::move(created));
    }
    about->bringToFront();
}

void Form1::stepOptionFocus(HWND from, bool forward) {
    const OptionId current = optionOf(from);
    if (current >= kOptionCount)
        return;
    if (const auto next = form1::stepInColumn(m_reader.model(), current, forward))
        ::SetFocus(m_options[*next]);
}

void Form1::keepFocusOnOffer(HWND focusedBefore) {
    if (optionOf(focusedBefore) >= kOptionCount || isOnOffer(focusedBefore))
        return;
    // A disabled window keeps no focus: without a new place for it, the keyboard would be
    // left with none, and Tab would not reach the buttons after a reading.
    if (const HWND next = firstFocus())
        ::SetFocus(next);
}

HWND Form1::firstOptionOnOffer() const {
    const auto first = form1::firstOnOffer(m_reader.model());
    return first ? m_options[*first] : nullptr;
}

HWND Form1::firstFocus() const {
    if (const HWND option = firstOptionOnOffer())
        return option;
    for (const std::string_view name : form1::tabOrder()) {
        if (isOnOffer(m_layout.find(name)))
            return m_layout.find(name);
    }
    return nullptr;
}

OptionId Form1::optionOf(HWND child) const {
    const std::size_t row = m_layout.rowOfChild(child);
    if (row < form1::kFirstOptionRow || row >= form1::kFirstOptionRow + kOptionCount)
        return kOptionCount;
    return row - form1::kFirstOptionRow;
}

} // namespace windows::win32
