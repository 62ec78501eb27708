#include "control_accessible.h"

#include "accessible_connections.h"
#include "system_libraries.h"
#include "win32_text.h"

#include <oleacc.h>
#include <string>
#include <utility>
#include <vector>

namespace windows::win32 {

namespace {

// The interfaces the object answers for, written out: the import library that defines them
// brings 6 KB of other interfaces' identifiers along.
constexpr GUID kIUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIOleWindow{0x00000114, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIAccessible{
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// The calls of oleacc and oleaut32 that the object makes, looked up when a client first
// asks, so that a start without one pays nothing for them.
struct Accessibility {
    decltype(&::CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::SysAllocString) allocString = nullptr;

    bool available() const { return createStandard && lresultFromObject && allocString; }

    static const Accessibility& get() {
        static const Accessibility loaded = [] {
            const HMODULE oleacc = loadSystemLibrary(L"oleacc.dll");
            const HMODULE oleaut32 = loadSystemLibrary(L"oleaut32.dll");
            Accessibility calls;
            calls.createStandard =
                functionIn<decltype(calls.createStandard)>(oleacc, "CreateStdAccessibleObject");
            calls.lresultFromObject =
                functionIn<decltype(calls.lresultFromObject)>(oleacc, "LresultFromObject");
            calls.allocString = functionIn<decltype(calls.allocString)>(oleaut32, "SysAllocString");
            return calls;
        }();
        return loaded;
    }
};

// What a control of each kind is to a screen reader, and the name of what pressing it does.
struct KindFacts {
    long role;
    const char* defaultAction; // none for a control that cannot be pressed
};

KindFacts factsOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Option:
        return {ROLE_SYSTEM_RADIOBUTTON, "Marcar"};
    case ControlKind::Button:
        return {ROLE_SYSTEM_PUSHBUTTON, "Presionar"};
    case ControlKind::Picture:
        return {ROLE_SYSTEM_GRAPHIC, nullptr};
    default:
        return {ROLE_SYSTEM_STATICTEXT, nullptr};
    }
}

// Every control a client was handed an object for.
AccessibleConnections g_connections;

// The controls that describe something else than their rows now (describeControl).
std::vector<std::pair<HWND, std::string>> g_descriptions;

std::string descriptionOf(HWND control, const ControlSpec& row) {
    for (const auto& [described, text] : g_descriptions) {
        if (described == control)
            return text;
    }
    return std::string(row.description);
}

void forgetDescription(HWND control) {
    std::erase_if(g_descriptions, [control](const auto& given) { return given.first == control; });
}

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT textResult(const std::string& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = Accessibility::get().allocString(toWide(text).c_str());
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT numberResult(long number, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

// The control and the system's own object of it, which an object of the program reaches
// only through ifConnected() and forward(): so no method can forget that the control's
// window may be gone, and answer for it anyway.
class HeldControl {
public:
    HeldControl(HWND control, IAccessible* standard)
        : m_control(control), m_connection(g_connections.connect(control)), m_standard(standard) {}
    ~HeldControl() { m_standard->Release(); }
    HeldControl(const HeldControl&) = delete;
    HeldControl& operator=(const HeldControl&) = delete;

    // answer(control)'s result while the control's window stands; once it is destroyed,
    // CO_E_OBJNOTCONNECTED, as a stale object's, and answer is not called.
    template <typename Answer>
    HRESULT ifConnected(Answer&& answer) const {
        if (!g_connections.connected(m_control, m_connection))
            return CO_E_OBJNOTCONNECTED;
        return answer(m_control);
    }

    // The system object's answer to the same call, while the window stands.
    template <typename Method, typename... Args>
    HRESULT forward(Method method, Args... args) const {
        return ifConnected([&](HWND) { return (m_standard->*method)(args...); });
    }

private:
    HWND m_control;
    unsigned long m_connection;
    IAccessible* m_standard;
};

// A control of the program as a screen reader sees it. A COM object deletes itself in its
// last Release, never through an interface pointer, and COM's interfaces have no virtual
// destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class ControlAccessible final : public IAccessible, public IOleWindow {
public:
    ControlAccessible(HWND control, const ControlSpec& row, IAccessible* standard)
        : m_held(control, standard), m_row(row), m_facts(factsOf(row.kind)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID id, void** out) override {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (id == kIUnknown || id == kIDispatch || id == kIAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (id == kIOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    // IOleWindow: the window a client's WindowFromAccessibleObject finds.
    STDMETHODIMP GetWindow(HWND* window) override {
        return m_held.ifConnected([&](HWND control) {
            if (window == nullptr)
                return E_POINTER;
            *window = control;
            return S_OK;
        });
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override {
        return m_held.ifConnected([](HWND) { return E_NOTIMPL; });
    }

    // IDispatch, the system object's.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return m_held.forward(&IAccessible::GetTypeInfoCount, count);
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return m_held.forward(&IAccessible::GetTypeInfo, index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) override {
        return m_held.forward(&IAccessible::GetIDsOfNames, id, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return m_held.forward(&IAccessible::Invoke, member, id, locale, flags, params, result,
                              exception, argument);
    }

    // IAccessible: what the control is, the row's and the control's own; where it is, the
    // system object's.
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
        return aboutSelf(child, [&](HWND control) {
            // A result is named by the figure it shows now.
            std::string text = accessibleNameOf(m_row);
            if (text.empty())
                text = toUtf8(windowText(control));
            return textResult(text, name);
        });
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
        return aboutSelf(child, [&](HWND control) {
            return textResult(descriptionOf(control, m_row), description);
        });
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
        return aboutSelf(child, [&](HWND) { return numberResult(m_facts.role, role); });
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
        return aboutSelf(child,
                         [&](HWND control) { return numberResult(stateOf(control), state); });
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
        return aboutSelf(child, [&](HWND) {
            return textResult(m_facts.defaultAction != nullptr ? m_facts.defaultAction : "",
                              action);
        });
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        return aboutSelf(child, [&](HWND control) -> HRESULT {
            if (m_facts.defaultAction == nullptr)
                return DISP_E_MEMBERNOTFOUND;
            // Posted, as the control's own click would be sent: the client is not held while
            // the click runs (it may open a box), and the window decides, as for every click,
            // whether the control is on offer and whether anything may run now.
            const int id = ::GetDlgCtrlID(control);
            ::PostMessageW(::GetParent(control), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(control));
            return S_OK;
        });
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
        return m_held.forward(&IAccessible::get_accValue, child, value);
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
        return m_held.forward(&IAccessible::get_accHelp, child, help);
    }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return m_held.forward(&IAccessible::get_accHelpTopic, file, child, topic);
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return m_held.forward(&IAccessible::get_accKeyboardShortcut, child, shortcut);
    }
    STDMETHODIMP get_accParent(IDispatch** parent) override {
        return m_held.forward(&IAccessible::get_accParent, parent);
    }
    STDMETHODIMP get_accChildCount(long* count) override {
        return m_held.forward(&IAccessible::get_accChildCount, count);
    }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** found) override {
        return m_held.forward(&IAccessible::get_accChild, child, found);
    }
    STDMETHODIMP get_accFocus(VARIANT* focus) override {
        return m_held.forward(&IAccessible::get_accFocus, focus);
    }
    STDMETHODIMP get_accSelection(VARIANT* selection) override {
        return m_held.forward(&IAccessible::get_accSelection, selection);
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) override {
        return m_held.forward(&IAccessible::accSelect, flags, child);
    }
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                             VARIANT child) override {
        return m_held.forward(&IAccessible::accLocation, left, top, width, height, child);
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return m_held.forward(&IAccessible::accNavigate, direction, start, end);
    }
    STDMETHODIMP accHitTest(long left, long top, VARIANT* child) override {
        return m_held.forward(&IAccessible::accHitTest, left, top, child);
    }
    STDMETHODIMP put_accName(VARIANT, BSTR) override {
        return m_held.ifConnected([](HWND) { return E_NOTIMPL; });
    }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override {
        return m_held.ifConnected([](HWND) { return E_NOTIMPL; });
    }

private:
    // Deleted by its last Release only.
    ~ControlAccessible() = default;

    // What the object itself answers, of the control as a whole, while its window stands.
    template <typename Answer>
    HRESULT aboutSelf(const VARIANT& child, Answer&& answer) const {
        return m_held.ifConnected([&](HWND control) -> HRESULT {
            if (!isSelf(child))
                return E_INVALIDARG;
            return answer(control);
        });
    }

    long stateOf(HWND control) const {
        const auto style = static_cast<DWORD>(::GetWindowLongPtrW(control, GWL_STYLE));
        long state = 0;
        if ((style & WS_VISIBLE) == 0)
            state |= STATE_SYSTEM_INVISIBLE;
        if ((style & WS_DISABLED) != 0)
            state |= STATE_SYSTEM_UNAVAILABLE;
        // Focusable only while it can take the focus, as the system's own controls say.
        if ((m_row.kind == ControlKind::Option || m_row.kind == ControlKind::Button) &&
            (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE) {
            state |= STATE_SYSTEM_FOCUSABLE;
            if (::GetFocus() == control)
                state |= STATE_SYSTEM_FOCUSED;
        }
        if (m_row.kind == ControlKind::Option &&
            ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            state |= STATE_SYSTEM_CHECKED;
        return state;
    }

    HeldControl m_held;
    const ControlSpec& m_row;
    KindFacts m_facts;
    ULONG m_references = 1;
};
#pragma GCC diagnostic pop

bool asksForAccessible(UINT message, LPARAM lParam) {
    // OBJID_CLIENT arrives as a 32-bit value in a 64-bit lParam.
    return message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT;
}

} // namespace

LRESULT ControlAccessibility::handle(ChildSubclass& child, ChildSubclass::Stage stage, UINT message,
                                     WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        g_connections.disconnect(child.hwnd());
        forgetDescription(child.hwnd());
    }
    if (!asksForAccessible(message, lParam))
        return child.passOn(stage, message, wParam, lParam);
    // Loaded only now, on a client's first request, never by the program's own messages.
    const Accessibility& calls = Accessibility::get();
    if (!calls.available())
        return child.passOn(stage, message, wParam, lParam);
    IAccessible* standard = nullptr;
    if (FAILED(calls.createStandard(child.hwnd(), OBJID_CLIENT, kIAccessible,
                                    reinterpret_cast<void**>(&standard))))
        return 0;
    auto* wrapped = new ControlAccessible(child.hwnd(), child.row(), standard);
    const LRESULT result =
        calls.lresultFromObject(kIAccessible, wParam, static_cast<IAccessible*>(wrapped));
    wrapped->Release();
    return result;
}

void describeControl(HWND control, std::string_view description) {
    forgetDescription(control);
    if (!description.empty())
        g_descriptions.emplace_back(control, description);
    ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace windows::win32
