// What a screen reader gets from the running Form1 through Microsoft Active Accessibility:
// each option's name is its caption. Wine's oleacc has only a generic proxy for other
// processes' windows, so the role, the checked state and the default action are read only
// on Windows.

#include "control_windows.h"
#include "driven_form1.h"
#include "tindaro_process.h"
#include "wide_text.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

using namespace tests::win32;

bool underWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The IAccessible of a window's client, released when it goes.
class Accessible {
public:
    explicit Accessible(HWND window) {
        ::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                     __uuidof(IAccessible), reinterpret_cast<void**>(&m_object));
    }
    ~Accessible() {
        if (m_object != nullptr)
            m_object->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    IAccessible* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    static VARIANT self() {
        VARIANT child;
        ::VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = CHILDID_SELF;
        return child;
    }

    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        BSTR value = nullptr;
        if ((m_object->*get)(self(), &value) != S_OK || value == nullptr)
            return "<none>";
        std::string utf8 = toUtf8(std::wstring_view(value, ::SysStringLen(value)));
        ::SysFreeString(value);
        return utf8;
    }

    long number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
        VARIANT value;
        ::VariantInit(&value);
        if ((m_object->*get)(self(), &value) != S_OK || value.vt != VT_I4)
            return -1;
        return value.lVal;
    }

private:
    IAccessible* m_object = nullptr;
};

class AccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
        ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    }
    void TearDown() override { ::CoUninitialize(); }

    TindaroProcess m_program;
};

TEST_F(AccessibilityTest, EveryOptionIsNamedByItsCaption) {
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        SCOPED_TRACE(std::string(reader::kOptions[id].name));
        const Accessible option(optionWindow(m_program.form1(), id));
        ASSERT_TRUE(option);
        EXPECT_EQ(option.text(&IAccessible::get_accName), reader::colourOf(id).caption);
    }
}

TEST_F(AccessibilityTest, AnOptionIsARadioButtonThatAClickChecks) {
    if (underWine())
        GTEST_SKIP() << "Wine's oleacc gives every window of another process the same generic "
                        "role, state and action: role, checked state and default action are "
                        "read on Windows only";
    const HWND rojo1 = form1Control(m_program.form1(), "rojo1");
    const Accessible option(rojo1);
    ASSERT_TRUE(option);
    EXPECT_EQ(option.number(&IAccessible::get_accRole), ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_FALSE(option.number(&IAccessible::get_accState) & STATE_SYSTEM_CHECKED);
    EXPECT_NE(option.text(&IAccessible::get_accDefaultAction), "<none>");
    DrivenForm1 form1(m_program);
    ASSERT_TRUE(form1.click("rojo1"));
    EXPECT_TRUE(option.number(&IAccessible::get_accState) & STATE_SYSTEM_CHECKED);
}

} // namespace
