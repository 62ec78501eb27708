#include "control_accessible.h"

#include "win32_text.h"

#include <oleacc.h>
#include <string>

namespace windows::win32 {

namespace {

// The interfaces the wrapper answers for, written out: the import library that defines them
// brings 6 KB of other interfaces' identifiers along.
constexpr GUID kIUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIOleWindow{0x00000114, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIAccessible{
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

template <typename Function>
Function functionOf(HMODULE module, const char* name) {
    const FARPROC found = module != nullptr ? ::GetProcAddress(module, name) : nullptr;
    // Through void (*)(), the one pointer type every function pointer converts to cleanly.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The calls of oleacc and oleaut32 that the wrapper makes, looked up when a client first
// asks, so that a start without one pays nothing for them.
struct Accessibility {
    decltype(&::CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::SysAllocString) allocString = nullptr;

    bool available() const { return createStandard && lresultFromObject && allocString; }

    static const Accessibility& get() {
        static const Accessibility loaded = [] {
            const HMODULE oleacc = ::LoadLibraryW(L"oleacc.dll");
            const HMODULE oleaut32 = ::LoadLibraryW(L"oleaut32.dll");
            Accessibility calls;
            calls.createStandard =
                functionOf<decltype(calls.createStandard)>(oleacc, "CreateStdAccessibleObject");
            calls.lresultFromObject =
                functionOf<decltype(calls.lresultFromObject)>(oleacc, "LresultFromObject");
            calls.allocString = functionOf<decltype(calls.allocString)>(oleaut32, "SysAllocString");
            return calls;
        }();
        return loaded;
    }
};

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

// The system's accessible object of a control, with the row's name and description. A COM
// object deletes itself in its last Release, never through an interface pointer, and COM's
// interfaces have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class ControlAccessible final : public IAccessible, public IOleWindow {
public:
    ControlAccessible(HWND control, const ControlSpec& row, IAccessible* standard)
        : m_control(control), m_row(row), m_standard(standard) {}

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
        if (window == nullptr)
            return E_POINTER;
        *window = m_control;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch, the system object's.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return m_standard->GetTypeInfoCount(count);
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) override {
        return m_standard->GetIDsOfNames(id, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return m_standard->Invoke(member, id, locale, flags, params, result, exception, argument);
    }

    // IAccessible: the name and description are the row's, the rest the system object's.
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
        if (!isSelf(child))
            return m_standard->get_accName(child, name);
        // A result is named by the figure it shows now.
        std::string text = accessibleNameOf(m_row);
        if (text.empty())
            text = toUtf8(windowText(m_control));
        return textResult(text, name);
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
        if (!isSelf(child) || m_row.description.empty())
            return m_standard->get_accDescription(child, description);
        return textResult(std::string(m_row.description), description);
    }
    STDMETHODIMP get_accParent(IDispatch** parent) override {
        return m_standard->get_accParent(parent);
    }
    STDMETHODIMP get_accChildCount(long* count) override {
        return m_standard->get_accChildCount(count);
    }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** found) override {
        return m_standard->get_accChild(child, found);
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
        return m_standard->get_accValue(child, value);
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
        return m_standard->get_accRole(child, role);
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
        return m_standard->get_accState(child, state);
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
        return m_standard->get_accHelp(child, help);
    }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    STDMETHODIMP get_accFocus(VARIANT* focus) override { return m_standard->get_accFocus(focus); }
    STDMETHODIMP get_accSelection(VARIANT* selection) override {
        return m_standard->get_accSelection(selection);
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
        return m_standard->get_accDefaultAction(child, action);
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) override {
        return m_standard->accSelect(flags, child);
    }
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                             VARIANT child) override {
        return m_standard->accLocation(left, top, width, height, child);
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return m_standard->accNavigate(direction, start, end);
    }
    STDMETHODIMP accHitTest(long left, long top, VARIANT* child) override {
        return m_standard->accHitTest(left, top, child);
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        return m_standard->accDoDefaultAction(child);
    }
    STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Deleted by its last Release only.
    ~ControlAccessible() { m_standard->Release(); }

    HWND m_control;
    const ControlSpec& m_row;
    IAccessible* m_standard;
    ULONG m_references = 1;
};
#pragma GCC diagnostic pop

} // namespace

bool asksForAccessible(UINT message, LPARAM lParam) {
    // OBJID_CLIENT arrives as a 32-bit value in a 64-bit lParam.
    return message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT;
}

std::optional<LRESULT> answerGetObject(HWND control, WPARAM wParam, const ControlSpec& row) {
    const Accessibility& calls = Accessibility::get();
    if (!calls.available())
        return std::nullopt;
    IAccessible* standard = nullptr;
    if (FAILED(calls.createStandard(control, OBJID_CLIENT, kIAccessible,
                                    reinterpret_cast<void**>(&standard))))
        return LRESULT{0};
    auto* wrapped = new ControlAccessible(control, row, standard);
    const LRESULT result =
        calls.lresultFromObject(kIAccessible, wParam, static_cast<IAccessible*>(wrapped));
    wrapped->Release();
    return result;
}

} // namespace windows::win32
