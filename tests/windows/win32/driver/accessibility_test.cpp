// What a screen reader gets from the running Form1 and frmAbout through Microsoft Active
// Accessibility, read from another process as a screen reader reads it: every control's
// name and description, as the Qt program gives them to AT-SPI, its role by its kind, its
// state as the reading stands, and a press that does what a click does, and nothing while a
// box is open. The program answers all of these itself, so they are the same under Wine.

#include "control_windows.h"
#include "driven_form1.h"
#include "key_input.h"
#include "program_actions.h"
#include "reader/colour_table.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "wide_text.h"
#include "windows/form1_layout.h"
#include "windows/frm_about_layout.h"

#include <atomic>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <oleacc.h>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace tests::win32;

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

// What a screen reader reads of each control: its name, and its description where it has
// one ("" for none). Written out, from what the windows show; the options are listed apart.
struct Read {
    const char* control;
    const char* name;
    const char* description;
};

// Form1's controls that are no option, at the start; a result is named by its figure, so
// these have none yet.
const Read kForm1AtStart[] = {
    {"Label1", "1a. Franja (valor 1)", ""},
    {"Label2", "2a. Franja (valor 2)", ""},
    {"Label3", "3a. Franja (multiplicador)", ""},
    {"Label4", "4a. Franja (tolerancia)", ""},
    {"Label5", "Resultados:", ""},
    {"Label11", "Lectura directa:", ""},
    {"Labeld", "<none>", "Lectura directa en ohmios"},
    {"Label6", "ohmios", ""},
    {"Label12", "Multiplo requerido:", ""},
    {"ko", "<none>", "Multiplo requerido en kiloohmios"},
    {"Label9", "k", ""},
    {"Label8", "ohmios", ""},
    {"mo", "<none>", "Multiplo requerido en megaohmios"},
    {"Label10", "M", ""},
    {"Label7", "ohmios", ""},
    {"Label22", "Tolerancia:", ""},
    {"tol", "<none>", "Tolerancia en por ciento"},
    {"Label24", "%", ""},
    {"Label13", "Rangos de valores de acuerdo a la tolerancia:", ""},
    {"Label14", "Maximo:", ""},
    {"max", "<none>", "Maximo del rango de valores"},
    {"Label18", "k", ""},
    {"Label21", "M", ""},
    {"Label16", "ohmios", ""},
    {"Label15", "Minimo:", ""},
    {"min", "<none>", "Minimo del rango de valores"},
    {"Label19", "k", ""},
    {"Label20", "M", ""},
    {"Label17", "ohmios", ""},
    {"Command1", "Salir", ""},
    {"otra", "Otra vez!", ""},
    {"acercade", "?", ""},
};

// After yellow, violet, red and gold, the results by their figures; "Otra vez!" describes
// the reading.
const Read kForm1AfterAReading[] = {
    {"Labeld", "4700", "Lectura directa en ohmios"},
    {"ko", "4.7", "Multiplo requerido en kiloohmios"},
    {"mo", "<none>", "Multiplo requerido en megaohmios"},
    {"tol", "5", "Tolerancia en por ciento"},
    {"max", "4.935", "Maximo del rango de valores"},
    {"min", "4.465", "Minimo del rango de valores"},
    {"otra", "Otra vez!",
     "Lectura directa: 4700 ohmios. Multiplo requerido: 4.7 k ohmios. Tolerancia: 5 %. "
     "Maximo: 4.935 k ohmios. Minimo: 4.465 k ohmios"},
};

const Read kFrmAbout[] = {
    {"lblTitle", "Tindaro.", ""},
    {"lblVersion", "Versión 1.0.0", ""},
    {"lblDescription",
     "El uso de este programa es saber el valor de una resitencia de acuerdo a sus colores, "
     "asi como tambien su rango de tolerancia.",
     ""},
    {"lblDisclaimer",
     "Compruebe con un óhmetro las resistencias de precisión o de colores desteñidos.", ""},
    {"Image1", "Resistencia", "Resistencia de cuatro franjas: amarillo, violeta, rojo y oro"},
    {"Label1", "Serie E12 según IEC 60063.", ""},
    {"cmdOK", "Aceptar", "Tindaro. Versión 1.0.0"},
    {"cmdSysInfo", "Información...", ""},
};

// Each option by its colour, described by its band's heading: its name ends in its band's
// number but for the gold multiplier, dorado1 (band 3), and the tolerances oro2 and plata2
// (band 4); its colour is the name's start.
struct OptionRead {
    const char* start;
    const char* colour;
};
const OptionRead kColours[] = {
    {"negro", "Negro"},       {"cafe", "Cafe"},     {"rojo", "Rojo"},  {"naranja", "Naranja"},
    {"amarillo", "Amarillo"}, {"verde", "Verde"},   {"azul", "Azul"},  {"violeta", "Violeta"},
    {"gris", "Gris"},         {"blanco", "Blanco"}, {"dorado", "Oro"}, {"oro", "Oro"},
    {"plata", "Plata"},
};
const char* const kHeadings[] = {"1a. Franja (valor 1)", "2a. Franja (valor 2)",
                                 "3a. Franja (multiplicador)", "4a. Franja (tolerancia)"};

void expectRead(HWND window, std::span<const windows::ControlSpec> table,
                std::span<const Read> controls) {
    for (const Read& row : controls) {
        SCOPED_TRACE(row.control);
        const Accessible accessible(controlOf(window, table, row.control));
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible.text(&IAccessible::get_accName), row.name);
        EXPECT_EQ(accessible.text(&IAccessible::get_accDescription),
                  *row.description ? row.description : "<none>");
    }
}

void expectOptionsRead(HWND form1) {
    int seen = 0;
    for (const reader::OptionSpec& option : reader::kOptions) {
        const std::string name(option.name);
        SCOPED_TRACE(name);
        const OptionRead* colour = nullptr;
        for (const OptionRead& candidate : kColours) {
            if (name.rfind(candidate.start, 0) == 0 &&
                name.size() == std::string_view(candidate.start).size() + 1)
                colour = &candidate;
        }
        ASSERT_NE(colour, nullptr);
        const int band = name == "dorado1"                    ? 3
                         : name == "oro2" || name == "plata2" ? 4
                                                              : name.back() - '0';
        const Accessible accessible(form1Control(form1, name));
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible.text(&IAccessible::get_accName), colour->colour);
        EXPECT_EQ(accessible.text(&IAccessible::get_accDescription), kHeadings[band - 1]);
        ++seen;
    }
    EXPECT_EQ(seen, 29);
}

TEST_F(AccessibilityTest, EveryControlIsNamedAndDescribed) {
    {
        SCOPED_TRACE("Form1 at the start");
        expectRead(m_program.form1(), windows::form1::controls(), kForm1AtStart);
        expectOptionsRead(m_program.form1());
    }
    DrivenForm1 form1(m_program);
    ASSERT_TRUE(form1.clickAll({"amarillo1", "violeta2", "rojo3", "oro2"}));
    ASSERT_EQ(textOf(form1Control(m_program.form1(), "Labeld")), "4700");
    {
        SCOPED_TRACE("Form1 after a reading");
        expectRead(m_program.form1(), windows::form1::controls(), kForm1AfterAReading);
        expectOptionsRead(m_program.form1());
    }
    const HWND about = openFrmAbout(m_program);
    ASSERT_NE(about, nullptr);
    SCOPED_TRACE("frmAbout");
    expectRead(about, windows::frm_about::controls(), kFrmAbout);
}

// The button that has the focus as frmAbout opens says what the dialog is, which a screen
// reader reads with it.
TEST_F(AccessibilityTest, TheAboutDialogIsDescribedByTheButtonFocusedAsItOpens) {
    const HWND about = openFrmAbout(m_program);
    ASSERT_NE(about, nullptr);
    const Accessible ok(
        controlOf(about, windows::frm_about::controls(), windows::frm_about::kOkName));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(waitUntil([&] {
        return (ok.number(&IAccessible::get_accState) & STATE_SYSTEM_FOCUSED) != 0;
    })) << "the focus on Aceptar";
    EXPECT_EQ(ok.text(&IAccessible::get_accName), "Aceptar");
    EXPECT_EQ(ok.text(&IAccessible::get_accDescription), "Tindaro. Versión 1.0.0");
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

// What each kind of control is to a screen reader, and whether it can be pressed.
struct KindRole {
    windows::ControlKind kind;
    long role;
    const char* defaultAction; // what a screen reader says a press does; none if not pressable
    bool pressable() const { return defaultAction != nullptr; }
};
// The names a standard radio button and push button of a Spanish Windows give their action.
constexpr KindRole kKindRoles[] = {
    {windows::ControlKind::Option, ROLE_SYSTEM_RADIOBUTTON, "Marcar"},
    {windows::ControlKind::Button, ROLE_SYSTEM_PUSHBUTTON, "Presionar"},
    {windows::ControlKind::Label, ROLE_SYSTEM_STATICTEXT, nullptr},
    {windows::ControlKind::Picture, ROLE_SYSTEM_GRAPHIC, nullptr},
};

// The control with the keyboard focus in the thread of window, as the system knows it.
HWND focusOfThreadOf(HWND window) {
    return focusOf(::GetWindowThreadProcessId(window, nullptr));
}

// Every control of window has its kind's role; an option's state is its option's in model.
void expectRolesAndStates(HWND window, std::span<const windows::ControlSpec> table,
                          const reader::ControlModel* model) {
    for (const windows::ControlSpec& row : table) {
        if (row.kind == windows::ControlKind::Line)
            continue;
        SCOPED_TRACE(std::string(row.name));
        const Accessible accessible(controlOf(window, table, row.name));
        ASSERT_TRUE(accessible);
        const KindRole* expected = nullptr;
        for (const KindRole& kindRole : kKindRoles)
            if (kindRole.kind == row.kind)
                expected = &kindRole;
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(accessible.number(&IAccessible::get_accRole), expected->role);
        EXPECT_EQ(accessible.text(&IAccessible::get_accDefaultAction),
                  expected->pressable() ? expected->defaultAction : "<none>");
        const long state = accessible.number(&IAccessible::get_accState);
        EXPECT_EQ((state & STATE_SYSTEM_FOCUSED) != 0,
                  controlOf(window, table, row.name) == focusOfThreadOf(window));
        const auto option = reader::findOption(row.name);
        if (model == nullptr || row.kind != windows::ControlKind::Option || !option) {
            // A button can always take the focus; a label or picture never.
            EXPECT_EQ((state & STATE_SYSTEM_FOCUSABLE) != 0, expected->pressable());
            continue;
        }
        const reader::OptionState& want = model->option(*option);
        // Focusable while it can take the focus, as a standard radio button says.
        EXPECT_EQ((state & STATE_SYSTEM_FOCUSABLE) != 0, want.visible && want.enabled);
        EXPECT_EQ((state & STATE_SYSTEM_CHECKED) != 0, want.value);
        EXPECT_EQ((state & STATE_SYSTEM_UNAVAILABLE) != 0, !want.enabled);
        EXPECT_EQ((state & STATE_SYSTEM_INVISIBLE) != 0, !want.visible);
    }
}

TEST_F(AccessibilityTest, EveryControlHasTheRoleOfItsKindAndTheStateOfTheReading) {
    DrivenForm1 form1(m_program);
    // The focus is on the first option on offer, so that one control says it is focused. On a
    // loaded machine the window system may give Form1 the keyboard a moment after it shows.
    ASSERT_TRUE(waitUntil([&] { return focusOfThreadOf(m_program.form1()) != nullptr; }));
    {
        SCOPED_TRACE("Form1 at the start");
        expectRolesAndStates(m_program.form1(), windows::form1::controls(),
                             &form1.oracle().model());
    }
    ASSERT_TRUE(form1.clickAll({"amarillo1", "violeta2", "rojo3", "oro2"}));
    {
        SCOPED_TRACE("Form1 after a reading");
        expectRolesAndStates(m_program.form1(), windows::form1::controls(),
                             &form1.oracle().model());
        const Accessible oro2(form1Control(m_program.form1(), "oro2"));
        EXPECT_TRUE(oro2.number(&IAccessible::get_accState) & STATE_SYSTEM_CHECKED)
            << "the chosen tolerance";
    }
    const HWND about = openFrmAbout(m_program);
    ASSERT_NE(about, nullptr);
    SCOPED_TRACE("frmAbout");
    expectRolesAndStates(about, windows::frm_about::controls(), nullptr);
}

// A screen reader's press on a control.
testing::AssertionResult press(HWND control) {
    const Accessible accessible(control);
    if (!accessible)
        return testing::AssertionFailure() << "no accessible object";
    const HRESULT done = accessible->accDoDefaultAction(Accessible::self());
    if (done != S_OK)
        return testing::AssertionFailure()
               << "accDoDefaultAction returned 0x" << std::hex << static_cast<unsigned long>(done);
    return testing::AssertionSuccess();
}

TEST_F(AccessibilityTest, APressChoosesAnOptionOnOfferAndOtraVezStartsOver) {
    DrivenForm1 form1(m_program);
    for (const std::string_view name : {"rojo1", "negro2", "naranja3"}) {
        SCOPED_TRACE(std::string(name));
        ASSERT_TRUE(press(form1Control(m_program.form1(), name)));
        form1.clickOracleOnly(name);
        ASSERT_TRUE(form1.waitForOracle());
    }
    // An option no longer on offer: the press reaches the window, which takes nothing.
    ASSERT_TRUE(press(form1Control(m_program.form1(), "azul1")));
    form1.clickOracleOnly("azul1");
    ASSERT_TRUE(form1.waitForOracle());
    ASSERT_TRUE(press(form1Control(m_program.form1(), windows::form1::kOtraName)));
    form1.clickOracleOnly(windows::form1::kOtraName);
    ASSERT_TRUE(form1.waitForOracle());
    EXPECT_TRUE(m_program.messageBoxes().empty());
}

TEST_F(AccessibilityTest, APressWhileABoxIsOpenRunsNothing) {
    DrivenForm1 form1(m_program);
    // grey, black, red: 8000, not in E12, so the box opens over the panel.
    ASSERT_TRUE(form1.clickAll({"gris1", "negro2", "rojo3"}));
    ASSERT_TRUE(form1.click("oro2"));
    ASSERT_EQ(m_program.messageBoxes().size(), 1U);
    for (const std::string_view name : std::initializer_list<std::string_view>{
             "verde1", windows::form1::kOtraName, windows::form1::kAcercadeName,
             windows::form1::kCommand1Name}) {
        SCOPED_TRACE(std::string(name));
        ASSERT_TRUE(press(form1Control(m_program.form1(), name)));
    }
    m_program.settle();
    EXPECT_FALSE(m_program.hasEnded());
    EXPECT_EQ(m_program.messageBoxes().size(), 1U);
    EXPECT_EQ(m_program.shownFrmAbout(), nullptr);
    EXPECT_TRUE(form1.showsOracle()) << "the rejected reading under the box";
    ASSERT_TRUE(form1.closeRejectedBox());
}

// A screen reader's press is posted to the window, not run inside the client's call: one
// that opens the rejected value's box returns while the box is open.
TEST_F(AccessibilityTest, APressThatOpensABoxReturnsWhileItIsOpen) {
    DrivenForm1 form1(m_program);
    // grey, black, red: 8000, not in E12.
    ASSERT_TRUE(form1.clickAll({"gris1", "negro2", "rojo3"}));
    const HWND oro2 = form1Control(m_program.form1(), "oro2");
    std::atomic<bool> returned{false};
    std::thread client([&] {
        ::CoInitialize(nullptr);
        {
            const Accessible option(oro2);
            if (option)
                option->accDoDefaultAction(Accessible::self());
        }
        returned = true;
        ::CoUninitialize();
    });
    const bool returnedFirst = waitUntil([&] { return returned.load(); });
    const bool boxOpened = waitUntil([&] { return m_program.messageBoxes().size() == 1; });
    if (!returnedFirst && boxOpened)
        form1.closeRejectedBox(); // lets a press that waits for the box's end return
    client.join();
    EXPECT_TRUE(returnedFirst) << "the press waited for the box";
    ASSERT_TRUE(boxOpened);
    form1.clickOracleOnly("oro2");
    ASSERT_TRUE(form1.closeRejectedBox());
}

// A screen reader that read the window before the reading came and holds the objects it
// read: once the reading shows a limit's unit, the same objects say so, name it and place it
// where the letter is drawn.
TEST_F(AccessibilityTest, ObjectsReadBeforeTheReadingGiveItsUnits) {
    struct Unit {
        std::string_view name;
        std::string letter;
        bool shownFor4700;
    };
    const Unit units[] = {{"Label18", "k", true},
                          {"Label19", "k", true},
                          {"Label21", "M", false},
                          {"Label20", "M", false}};
    std::vector<std::unique_ptr<Accessible>> held;
    for (const Unit& unit : units) {
        held.push_back(std::make_unique<Accessible>(form1Control(m_program.form1(), unit.name)));
        ASSERT_TRUE(*held.back());
        EXPECT_TRUE(held.back()->number(&IAccessible::get_accState) & STATE_SYSTEM_INVISIBLE)
            << unit.name << " at the start";
    }
    DrivenForm1 form1(m_program);
    ASSERT_TRUE(form1.clickAll({"amarillo1", "violeta2", "rojo3", "oro2"}));
    ASSERT_EQ(textOf(form1Control(m_program.form1(), "max")), "4.935");
    for (std::size_t i = 0; i < std::size(units); ++i) {
        const Unit& unit = units[i];
        SCOPED_TRACE(std::string(unit.name));
        const Accessible& object = *held[i];
        const long state = object.number(&IAccessible::get_accState);
        EXPECT_EQ((state & STATE_SYSTEM_INVISIBLE) == 0, unit.shownFor4700) << std::hex << state;
        if (!unit.shownFor4700)
            continue;
        EXPECT_EQ(object.text(&IAccessible::get_accName), unit.letter);
        long left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Accessible::self()), S_OK);
        RECT drawn{};
        ASSERT_TRUE(::GetWindowRect(form1Control(m_program.form1(), unit.name), &drawn));
        EXPECT_EQ(left, drawn.left);
        EXPECT_EQ(top, drawn.top);
        EXPECT_EQ(width, drawn.right - drawn.left);
        EXPECT_EQ(height, drawn.bottom - drawn.top);
        EXPECT_GT(width, 0);
    }
}

// A client that read frmAbout's buttons and holds their objects after the dialog is closed:
// every call fails as a disconnected object's, and a press does nothing.
TEST_F(AccessibilityTest, AnObjectHeldAfterItsControlIsGoneAnswersNothing) {
    const HWND about = openFrmAbout(m_program);
    ASSERT_NE(about, nullptr);
    const HWND ok = controlOf(about, windows::frm_about::controls(), windows::frm_about::kOkName);
    const Accessible okButton(ok);
    const Accessible sysInfo(
        controlOf(about, windows::frm_about::controls(), windows::frm_about::kSysInfoName));
    ASSERT_TRUE(okButton && sysInfo);
    ASSERT_EQ(okButton.text(&IAccessible::get_accName), "Aceptar");

    postClick(ok);
    ASSERT_TRUE(waitUntil([&] { return m_program.shownFrmAbout() == nullptr; }));
    m_program.settle();
    const auto disconnected = [](HRESULT result) {
        return result == CO_E_OBJNOTCONNECTED || result == RPC_E_DISCONNECTED;
    };
    for (const Accessible* held : {&okButton, &sysInfo}) {
        BSTR text = nullptr;
        VARIANT number;
        ::VariantInit(&number);
        EXPECT_PRED1(disconnected, (*held)->get_accName(Accessible::self(), &text));
        EXPECT_PRED1(disconnected, (*held)->get_accDescription(Accessible::self(), &text));
        EXPECT_PRED1(disconnected, (*held)->get_accDefaultAction(Accessible::self(), &text));
        EXPECT_PRED1(disconnected, (*held)->get_accRole(Accessible::self(), &number));
        EXPECT_PRED1(disconnected, (*held)->get_accState(Accessible::self(), &number));
        EXPECT_PRED1(disconnected, (*held)->accDoDefaultAction(Accessible::self()));
        // What the system's object of the control would answer, had it been asked.
        long left = 0, top = 0, width = 0, height = 0;
        EXPECT_PRED1(disconnected,
                     (*held)->accLocation(&left, &top, &width, &height, Accessible::self()));
        IDispatch* parent = nullptr;
        EXPECT_PRED1(disconnected, (*held)->get_accParent(&parent));
        long children = 0;
        EXPECT_PRED1(disconnected, (*held)->get_accChildCount(&children));
        EXPECT_PRED1(disconnected, (*held)->accHitTest(left, top, &number));
        EXPECT_PRED1(disconnected, (*held)->accNavigate(NAVDIR_NEXT, Accessible::self(), &number));
        EXPECT_PRED1(disconnected, (*held)->get_accKeyboardShortcut(Accessible::self(), &text));
        EXPECT_PRED1(disconnected, (*held)->get_accFocus(&number));
        UINT typeInfos = 0;
        EXPECT_PRED1(disconnected, (*held)->GetTypeInfoCount(&typeInfos));
    }
    // The press on "&Información..." started nothing and showed no box.
    m_program.settle();
    EXPECT_TRUE(m_program.messageBoxes().empty());
    EXPECT_EQ(m_program.shownFrmAbout(), nullptr);
    EXPECT_FALSE(m_program.hasEnded());
}

} // namespace
