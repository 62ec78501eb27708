// The keyboard on the running Form1, typed with SendInput into the window in front: the
// first focus, Tab and Shift+Tab over what is on offer in tab order, the arrows within the
// column on offer, none of which selects, and Space, which selects the focused option and
// runs its handler. Where the focus must go is worked out from the tables and the model.

#include "control_windows.h"
#include "driven_form1.h"
#include "key_input.h"
#include "real_mouse.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "wide_text.h"
#include "windows/form1_layout.h"
#include "windows/win32/control_ids.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tests::win32;

// Whether the user can reach the control: an option when the model shows and enables it,
// a button always.
bool onOffer(const reader::ControlModel& model, std::string_view name) {
    const std::optional<reader::OptionId> option = reader::findOption(name);
    return !option || (model.option(*option).visible && model.option(*option).enabled);
}

std::string_view nextInTabOrder(const reader::ControlModel& model, std::string_view from,
                                bool forward) {
    const auto order = windows::form1::tabOrder();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto start = std::find(order.begin(), order.end(), from) - order.begin();
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t index = ((start + (forward ? step : -step)) % count + count) % count;
        if (onOffer(model, order[static_cast<std::size_t>(index)]))
            return order[static_cast<std::size_t>(index)];
    }
    return from;
}

// The options on offer in from's column, top to bottom, and the one after or before from,
// round from the last to the first.
std::string_view nextInColumn(const reader::ControlModel& model, std::string_view from, bool down) {
    const reader::Band band = reader::kOptions[*reader::findOption(from)].band;
    std::vector<reader::OptionId> column;
    for (reader::OptionId id = reader::firstOption(band); id < reader::endOption(band); ++id) {
        if (onOffer(model, reader::kOptions[id].name))
            column.push_back(id);
    }
    std::sort(column.begin(), column.end(), [](reader::OptionId a, reader::OptionId b) {
        return windows::form1::optionRect(a).top < windows::form1::optionRect(b).top;
    });
    const auto at = std::find(column.begin(), column.end(), *reader::findOption(from));
    const auto size = static_cast<std::ptrdiff_t>(column.size());
    const std::ptrdiff_t index = ((at - column.begin()) + (down ? 1 : -1) + size) % size;
    return reader::kOptions[column[static_cast<std::size_t>(index)]].name;
}

class Form1KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
        ASSERT_TRUE(bringToFront(m_program.form1())) << "Form1 could not be brought to the front";
        // The window in front takes the focus a moment later, as its activation arrives.
        waitUntil([this] { return focusOf(m_program.guiThread()) != nullptr; });
    }

    // The row name of the focused control, or "" for a window that is no row of Form1.
    std::string_view focused() const {
        const HWND focus = focusOf(m_program.guiThread());
        const auto table = windows::form1::controls();
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (focus != nullptr &&
                ::GetDlgItem(m_program.form1(), windows::win32::controlId(row)) == focus)
                return table[row].name;
        }
        return "";
    }

    // Types the key and waits for the focus to reach expected.
    testing::AssertionResult typeTo(WORD key, std::initializer_list<WORD> modifiers,
                                    std::string_view expected) {
        typeKey(key, modifiers);
        if (waitUntil([&] { return focused() == expected; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the focus is on " << focusDescription() << ", not on " << expected;
    }

    std::string focusDescription() const {
        const HWND focus = focusOf(m_program.guiThread());
        if (focus == nullptr)
            return "no window";
        if (focus == m_program.form1())
            return "Form1 itself";
        return "\"" + std::string(focused()) + "\"";
    }

    TindaroProcess m_program;
    DrivenForm1 m_form1{m_program};
};

TEST_F(Form1KeyboardTest, TheFocusStartsOnVioleta1AndSelectsNothing) {
    EXPECT_EQ(focused(), windows::form1::tabOrder().front()) << focusDescription();
    EXPECT_EQ(focused(), "violeta1");
    EXPECT_TRUE(m_form1.showsOracle());
}

TEST_F(Form1KeyboardTest, TabAndShiftTabWalkWhatIsOnOfferInTabOrder) {
    const std::vector<std::vector<std::string_view>> stages{{},
                                                            {"rojo1"},
                                                            {"rojo1", "rojo2"},
                                                            {"rojo1", "rojo2", "rojo3"},
                                                            {"rojo1", "rojo2", "rojo3", "oro2"}};
    for (const std::vector<std::string_view>& clicks : stages) {
        SCOPED_TRACE("after " + std::to_string(clicks.size()) + " clicks");
        ASSERT_TRUE(m_form1.click("otra"));
        for (const std::string_view name : clicks)
            ASSERT_TRUE(m_form1.click(name));
        const reader::ControlModel& model = m_form1.oracle().model();
        // From "Otra vez!", on offer at every stage, once round and back two steps.
        ASSERT_TRUE(bringToFront(m_program.form1()));
        std::string_view at = focused();
        while (at != "otra") {
            at = nextInTabOrder(model, at, true);
            ASSERT_TRUE(typeTo(VK_TAB, {}, at));
        }
        do {
            at = nextInTabOrder(model, at, true);
            ASSERT_TRUE(typeTo(VK_TAB, {}, at));
        } while (at != "otra");
        for (int step = 0; step < 2; ++step) {
            at = nextInTabOrder(model, at, false);
            ASSERT_TRUE(typeTo(VK_TAB, {VK_SHIFT}, at));
        }
        m_program.settle();
        EXPECT_TRUE(m_form1.showsOracle()) << "a key selected";
    }
}

TEST_F(Form1KeyboardTest, ArrowsMoveTheFocusRoundTheColumnOnOffer) {
    const std::vector<std::vector<std::string_view>> stages{
        {}, {"gris1"}, {"gris1", "rojo2"}, {"gris1", "rojo2", "azul3"}};
    for (const std::vector<std::string_view>& clicks : stages) {
        SCOPED_TRACE("after " + std::to_string(clicks.size()) + " clicks");
        ASSERT_TRUE(m_form1.click("otra"));
        for (const std::string_view name : clicks)
            ASSERT_TRUE(m_form1.click(name));
        const reader::ControlModel& model = m_form1.oracle().model();
        const reader::Band band = static_cast<reader::Band>(clicks.size());
        // Tab into the column on offer, then round it downwards and back up.
        ASSERT_TRUE(bringToFront(m_program.form1()));
        std::string_view at = focused();
        while (!reader::findOption(at) || reader::kOptions[*reader::findOption(at)].band != band) {
            at = nextInTabOrder(model, at, true);
            ASSERT_TRUE(typeTo(VK_TAB, {}, at));
        }
        const reader::OptionId count = reader::endOption(band) - reader::firstOption(band);
        for (reader::OptionId step = 0; step <= count; ++step) {
            at = nextInColumn(model, at, true);
            ASSERT_TRUE(typeTo(VK_DOWN, {}, at));
        }
        for (int step = 0; step < 2; ++step) {
            at = nextInColumn(model, at, false);
            ASSERT_TRUE(typeTo(VK_UP, {}, at));
        }
        m_program.settle();
        EXPECT_TRUE(m_form1.showsOracle()) << "an arrow selected";
    }
}

TEST_F(Form1KeyboardTest, SpaceSelectsTheFocusedOptionAndRunsItsHandler) {
    // A reading typed whole: Tab to each band's first option in tab order, then Space.
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE("band " + std::to_string(band + 1));
        const reader::ControlModel& model = m_form1.oracle().model();
        std::string_view at = focused();
        while (!reader::findOption(at) || !onOffer(model, at)) {
            at = nextInTabOrder(model, at, true);
            ASSERT_TRUE(typeTo(VK_TAB, {}, at));
        }
        const HWND option = form1Control(m_program.form1(), at);
        m_form1.clickOracleOnly(at);
        typeKey(VK_SPACE);
        ASSERT_TRUE(m_form1.waitForOracle()) << "Space on " << at;
        EXPECT_TRUE(isChecked(option));
        EXPECT_FALSE(::IsWindowEnabled(option));
        if (m_form1.lastOutcome() == reader::ClickOutcome::Rejected) {
            ASSERT_TRUE(m_form1.closeRejectedBox());
        }
    }
}

// The focus as another process follows it, the way a screen reader does: every
// EVENT_OBJECT_FOCUS the program sends, by the name of its control, and the description
// that control's accessible object gives as the event arrives, which a screen reader says
// after the name and role.
// Hooked for every process, since Wine 8 delivers none to a hook for one process id; the
// program's events are told apart by the window's process.
std::vector<HWND> g_focusEvents;
std::vector<std::string> g_focusDescriptions;
DWORD g_programId = 0;

std::string descriptionOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                            __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object))))
        return "<no object>";
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string description = "<none>";
    if (object->get_accDescription(self, &text) == S_OK && text != nullptr)
        description = toUtf8(std::wstring_view(text, ::SysStringLen(text)));
    ::SysFreeString(text);
    object->Release();
    return description;
}

void CALLBACK focusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (object == OBJID_CLIENT && process == g_programId) {
        g_focusEvents.push_back(window);
        g_focusDescriptions.push_back(descriptionOf(window));
    }
}

// The program's focus events, followed from this process while this lives. They reach this
// thread through its message queue, which pumpedUntil() reads while it waits.
class FocusEvents {
public:
    explicit FocusEvents(const TindaroProcess& program) {
        g_focusEvents.clear();
        g_focusDescriptions.clear();
        g_programId = program.id();
        m_hook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &focusEvent, 0,
                                   0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    }
    ~FocusEvents() {
        if (m_hook != nullptr)
            ::UnhookWinEvent(m_hook);
    }
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    explicit operator bool() const { return m_hook != nullptr; }

    template <typename Condition>
    static bool pumpedUntil(Condition condition,
                            std::chrono::milliseconds patience = tests::win32::kPatience) {
        return waitUntil(
            [&] {
                MSG message;
                while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                    ::DispatchMessageW(&message);
                return static_cast<bool>(condition());
            },
            patience);
    }

    // Each event's control by its row name in Form1, "Form1" itself, or "another window".
    static std::vector<std::string> names(HWND form1) {
        std::vector<std::string> taken;
        const auto table = windows::form1::controls();
        for (const HWND window : g_focusEvents) {
            std::string name = window == form1 ? "Form1" : "another window";
            for (std::size_t row = 0; row < table.size(); ++row) {
                if (::GetDlgItem(form1, windows::win32::controlId(row)) == window)
                    name = table[row].name;
            }
            taken.push_back(name);
        }
        return taken;
    }

private:
    HWINEVENTHOOK m_hook = nullptr;
};

// A reading typed with Space on each band's first option in tab order: each choice moves the
// focus once, straight to where the reading goes on (the next band's option, then "Otra
// vez!"), never through a neighbour; "Otra vez!" describes the reading as the focus lands.
TEST_F(Form1KeyboardTest, EachChoiceMovesTheFocusOnce) {
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    // From violeta1 to naranja1 (39 kΩ is in E12, 79 would not be).
    for (const std::string_view to : {"azul1", "verde1", "amarillo1", "naranja1"})
        ASSERT_TRUE(typeTo(VK_TAB, {}, to));
    const FocusEvents events(m_program);
    ASSERT_TRUE(events);
    const auto pumpedUntil = [](auto condition) { return FocusEvents::pumpedUntil(condition); };
    const std::vector<std::string_view> path{"blanco2", "naranja3", "oro2", "otra"};
    std::string_view at = "naranja1";
    for (const std::string_view next : path) {
        m_form1.clickOracleOnly(at);
        typeKey(VK_SPACE);
        ASSERT_TRUE(pumpedUntil([&] { return m_form1.showsOracle(); })) << "Space on " << at;
        ASSERT_TRUE(pumpedUntil([&] { return focused() == next; })) << "after " << at;
        at = next;
    }
    // The last event may still be on its way.
    static_cast<void>(FocusEvents::pumpedUntil([&] { return g_focusEvents.size() >= path.size(); },
                                               std::chrono::milliseconds(2000)));
    const std::vector<std::string> taken = FocusEvents::names(m_program.form1());
    EXPECT_EQ(taken, (std::vector<std::string>{"blanco2", "naranja3", "oro2", "otra"}));
    EXPECT_EQ(g_focusDescriptions,
              (std::vector<std::string>{
                  "2a. Franja (valor 2)", "3a. Franja (multiplicador)", "4a. Franja (tolerancia)",
                  "Lectura directa: 39000 ohmios. Multiplo requerido: 39 k ohmios. "
                  "Tolerancia: 5 %. Maximo: 40.95 k ohmios. Minimo: 37.05 k ohmios"}));
    // Once "Otra vez!" starts over, it describes nothing more.
    typeKey(VK_SPACE);
    ASSERT_TRUE(
        pumpedUntil([&] { return textOf(form1Control(m_program.form1(), "Labeld")).empty(); }));
    EXPECT_EQ(descriptionOf(form1Control(m_program.form1(), "otra")), "<none>");
    ::CoUninitialize();
}

// A rejected value chosen with the mouse, and its box closed with Return: each click moves
// the focus once, straight on (the system's button would take it as it is pressed, before
// the choice moves it on), and as the box closes the focus goes straight to band 1, neither
// first to "Otra vez!" nor to Form1 itself. (The box's own focus is not counted: Wine tells
// none for the box's first control.)
TEST_F(Form1KeyboardTest, AClickABoxAndReturnEachMoveTheFocusOnce) {
    if (!realMouseAvailable())
        GTEST_SKIP() << "no X server's mouse here";
    const FocusEvents events(m_program);
    ASSERT_TRUE(events);
    for (const std::string_view name : {"gris1", "negro2", "rojo3", "oro2"}) { // 8000: no E12
        m_form1.clickOracleOnly(name);
        ASSERT_TRUE(clickWithTheMouse(form1Control(m_program.form1(), name))) << name;
        if (name != "oro2") {
            ASSERT_TRUE(FocusEvents::pumpedUntil([&] { return m_form1.showsOracle(); })) << name;
        }
    }
    ASSERT_TRUE(FocusEvents::pumpedUntil([&] { return !m_program.messageBoxes().empty(); }));
    // No window manager here gives the box the keyboard, as a desktop's does.
    ASSERT_TRUE(bringToFront(m_program.messageBoxes().front()));
    typeKey(VK_RETURN);
    ASSERT_TRUE(FocusEvents::pumpedUntil([&] {
        return m_program.messageBoxes().empty() && focused() == "violeta1";
    })) << "the focus is on "
        << focusDescription();
    m_form1.clickOracleOnly(windows::form1::kOtraName);
    EXPECT_TRUE(m_form1.waitForOracle());
    // The last event may still be on its way.
    static_cast<void>(FocusEvents::pumpedUntil(
        [&] {
            return !g_focusEvents.empty() && focused() == "violeta1" &&
                   FocusEvents::names(m_program.form1()).back() == "violeta1";
        },
        std::chrono::milliseconds(2000)));
    std::vector<std::string> inForm1 = FocusEvents::names(m_program.form1());
    std::erase(inForm1, "another window");
    EXPECT_EQ(inForm1, (std::vector<std::string>{"blanco2", "naranja3", "oro2", "violeta1"}));
}

} // namespace
