// What a screen reader gets from the running Form1 and frmAbout through Microsoft Active
// Accessibility: every control's name and description, as the Qt program gives them to
// AT-SPI. Wine's oleacc has only a generic stand-in for the system's own object of another
// process's control, so the role, the checked state and the default action are read only
// on Windows.

#include "control_windows.h"
#include "driven_form1.h"
#include "program_actions.h"
#include "tindaro_process.h"
#include "wide_text.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <span>
#include <string>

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

// Every control of window as its row says: named by accessibleName or its spoken caption, a
// result by the figure it shows, and described by the row's description where it has one.
void expectNamedAndDescribed(HWND window, std::span<const windows::ControlSpec> table) {
    for (const windows::ControlSpec& row : table) {
        if (row.kind == windows::ControlKind::Line)
            continue;
        SCOPED_TRACE(std::string(row.name));
        const HWND control = controlOf(window, table, row.name);
        ASSERT_NE(control, nullptr);
        const Accessible accessible(control);
        ASSERT_TRUE(accessible);
        std::string name = windows::accessibleNameOf(row);
        if (name.empty())
            name = textOf(control);
        EXPECT_EQ(accessible.text(&IAccessible::get_accName), name.empty() ? "<none>" : name);
        if (!row.description.empty()) {
            EXPECT_EQ(accessible.text(&IAccessible::get_accDescription), row.description);
        }
    }
}

TEST_F(AccessibilityTest, EveryControlIsNamedAndDescribedByItsRow) {
    {
        SCOPED_TRACE("Form1 at the start");
        expectNamedAndDescribed(m_program.form1(), windows::form1::controls());
    }
    DrivenForm1 form1(m_program);
    ASSERT_TRUE(form1.clickAll({"amarillo1", "violeta2", "rojo3", "oro2"}));
    ASSERT_EQ(textOf(form1Control(m_program.form1(), "Labeld")), "4700");
    {
        SCOPED_TRACE("Form1 after a reading");
        expectNamedAndDescribed(m_program.form1(), windows::form1::controls());
    }
    const HWND about = openFrmAbout(m_program);
    ASSERT_NE(about, nullptr);
    SCOPED_TRACE("frmAbout");
    expectNamedAndDescribed(about, windows::frm_about::controls());
}

// What a screen reader says for each option: its colour, and which band it is of.
TEST_F(AccessibilityTest, AnOptionIsItsColourAndItsBand) {
    const Accessible rojo3(form1Control(m_program.form1(), "rojo3"));
    ASSERT_TRUE(rojo3);
    EXPECT_EQ(rojo3.text(&IAccessible::get_accName), "Rojo");
    EXPECT_EQ(rojo3.text(&IAccessible::get_accDescription), "3a. Franja (multiplicador)");
    const Accessible ohm(form1Control(m_program.form1(), "Label6"));
    EXPECT_EQ(ohm.text(&IAccessible::get_accName), "ohmios");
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
