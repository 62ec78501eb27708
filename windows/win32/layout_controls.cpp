#include "layout_controls.h"

#include "control_ids.h"
#include "failure_barrier.h"
#include "scoped_handles.h"
#include "win32_text.h"
#include "windows/caption_fit.h"

#include <algorithm>
#include <commctrl.h>

namespace windows::win32 {

namespace {

struct ChildClass {
    const wchar_t* className;
    DWORD style;
};

ChildClass classOf(const ControlSpec& control) {
    switch (control.kind) {
    case ControlKind::Button:
        return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON};
    case ControlKind::Option:
        // Not an automatic radio button: the reader's model alone sets the mark.
        return {WC_BUTTONW, WS_TABSTOP | BS_RADIOBUTTON};
    case ControlKind::Picture:
        // Stretched to its rectangle, so that it grows with the window on a scaled screen.
        return {WC_STATICW, SS_BITMAP | SS_REALSIZECONTROL};
    default:
        return {WC_STATICW,
                SS_NOPREFIX | static_cast<DWORD>(control.rightAligned ? SS_RIGHT : SS_LEFT)};
    }
}

// The children moved in one go, as one change of the window: moved one by one, each move is
// a round of messages of its own.
class ChildMoves {
public:
    explicit ChildMoves(std::size_t count)
        : m_moves(::BeginDeferWindowPos(static_cast<int>(count))) {}
    ChildMoves(const ChildMoves&) = delete;
    ChildMoves& operator=(const ChildMoves&) = delete;
    ~ChildMoves() { done(); }

    void move(HWND child, const PixelRect& rect) {
        constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (m_moves != nullptr)
            m_moves = ::DeferWindowPos(m_moves, child, nullptr, rect.left, rect.top, rect.width,
                                       rect.height, flags);
        // Without a batch (the system refused one), one by one.
        if (m_moves == nullptr)
            ::SetWindowPos(child, nullptr, rect.left, rect.top, rect.width, rect.height, flags);
    }
    void done() {
        if (m_moves != nullptr)
            ::EndDeferWindowPos(m_moves);
        m_moves = nullptr;
    }

private:
    HDWP m_moves;
};

HMENU childId(std::size_t row) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(row)));
}

} // namespace

LayoutControls::LayoutControls(std::span<const ControlSpec> table,
                               std::span<const std::string_view> tabOrder)
    : m_table(table), m_tabOrder(tabOrder), m_children(table.size(), nullptr),
      m_subclasses(table.size()) {
    for (const ControlSpec& control : table) {
        FontRequest font = kWindowFont;
        if (control.pointSize > 0)
            font.hundredthsOfPoint = windows::hundredthsOf(control.pointSize);
        font.bold = control.bold;
        m_fontRequests.push_back(font);
    }
}

void LayoutControls::create(HWND parent, const Scale& scale, std::span<const ControlStart> starts) {
    // Fitted before any child is made, so that each is made with its caption and font once.
    auto fonts = std::make_unique<WindowFonts>(scale);
    const std::vector<DrawableCaption> captions = fitCaptions(scale, *fonts);
    // Creation order is the order of the children, which is the order Tab walks.
    std::vector<std::size_t> order;
    for (const std::string_view name : m_tabOrder)
        order.push_back(rowOf(m_table, name));
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        if (std::find(order.begin(), order.end(), row) == order.end())
            order.push_back(row);
    }
    for (const std::size_t row : order) {
        if (m_table[row].kind == ControlKind::Line)
            continue;
        m_children[row] = createChild(row, parent, scale, starts[row], captions[row]);
        if (showsCaption(m_table[row]))
            ::SendMessageW(m_children[row], WM_SETFONT,
                           reinterpret_cast<WPARAM>(fonts->get(captions[row].font)), FALSE);
        auto& subclass =
            *(m_subclasses[row] = std::make_unique<ChildSubclass>(m_children[row], m_table[row]));
        m_accessibility.add(subclass);
        if (!m_table[row].toolTip.empty())
            m_toolTips.add(subclass, m_table[row].toolTip);
    }
    m_fonts = std::move(fonts);
}

HWND LayoutControls::createChild(std::size_t row, HWND parent, const Scale& scale,
                                 ControlStart start, const DrawableCaption& caption) const {
    const ControlSpec& control = m_table[row];
    const ChildClass kind = classOf(control);
    const PixelRect rect = scale.rect(control);
    // Made as it starts, rather than changed at once after: each change is a round of
    // messages.
    const DWORD state = (start.visible ? WS_VISIBLE : 0) | (start.enabled ? 0 : WS_DISABLED);
    const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    const HWND child = ::CreateWindowExW(
        0, kind.className, caption.text.c_str(), WS_CHILD | state | kind.style, rect.left, rect.top,
        rect.width, rect.height, parent, childId(row), instance, nullptr);
    if (child == nullptr)
        throw SystemRefused("no se pudo crear el control " + std::string(control.name));
    return child;
}

void LayoutControls::place(const Scale& scale) {
    ChildMoves moves(m_children.size());
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        if (m_children[row] != nullptr)
            moves.move(m_children[row], scale.rect(m_table[row]));
    }
    moves.done();
    auto fonts = std::make_unique<WindowFonts>(scale);
    const std::vector<DrawableCaption> captions = fitCaptions(scale, *fonts);
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        const HWND child = m_children[row];
        if (child == nullptr || !showsCaption(m_table[row]))
            continue;
        if (!m_table[row].caption.empty() && windowText(child) != captions[row].text)
            ::SetWindowTextW(child, captions[row].text.c_str());
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->get(captions[row].font)),
                       TRUE);
    }
    // The old fonts go only now that no child uses them any more.
    m_fonts = std::move(fonts);
}

std::vector<DrawableCaption> LayoutControls::fitCaptions(const Scale& scale,
                                                         WindowFonts& fonts) const {
    std::vector<int> starts;
    std::vector<CaptionRoom> rooms;
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        const PixelRect rect = scale.rect(m_table[row]);
        starts.push_back(m_fontRequests[row].hundredthsOfPoint);
        rooms.push_back(captionRoom(m_table[row], {rect.width, rect.height}, scale));
    }
    // A memory DC measures text as the screen's does, and costs far less to get: on Wine the
    // screen's DC takes over a millisecond of the start.
    const MemoryDc dc;
    if (!dc)
        throw SystemRefused("no se pudieron medir los textos de las ventanas");
    const auto captionAt = [&](std::size_t row, int hundredths) {
        return drawableCaption(dc.get(), fonts, {hundredths, m_fontRequests[row].bold},
                               toWide(m_table[row].caption));
    };
    const std::vector<int> sizes =
        fittedSizes(m_table, starts, [&](std::size_t row, int hundredths) {
            const DrawableCaption caption = captionAt(row, hundredths);
            return measureInRoom(dc.get(), fonts.get(caption.font), caption.text,
                                 toWide(m_table[row].widest), rooms[row]);
        });
    std::vector<DrawableCaption> captions;
    for (std::size_t row = 0; row < m_table.size(); ++row)
        captions.push_back(captionAt(row, sizes[row]));
    return captions;
}

std::optional<std::size_t> LayoutControls::rowOfId(int id, HWND child) const {
    if (child == nullptr || id < kFirstControlId)
        return std::nullopt;
    const auto row = static_cast<std::size_t>(id - kFirstControlId);
    if (row >= m_children.size() || m_children[row] != child)
        return std::nullopt;
    return row;
}

std::optional<std::size_t> LayoutControls::rowOfChild(HWND child) const {
    return child != nullptr ? rowOfId(::GetDlgCtrlID(child), child) : std::nullopt;
}

void LayoutControls::paintLines(HDC dc, const Scale& scale) const {
    for (const ControlSpec& control : m_table) {
        if (control.kind != ControlKind::Line)
            continue;
        // A line of no colour of its own is in the window's text colour.
        const COLORREF colour =
            control.lineColour
                ? RGB(control.lineColour->red, control.lineColour->green, control.lineColour->blue)
                : ::GetSysColor(COLOR_WINDOWTEXT);
        const Owned<HBRUSH> brush(::CreateSolidBrush(colour));
        const PixelRect line = scale.rect(control);
        const RECT pixels{line.left, line.top, line.left + line.width, line.top + line.height};
        ::FillRect(dc, &pixels, brush.get());
    }
}

} // namespace windows::win32
