// What frmAbout does with its buttons and keys, through a view of the tests' own and a fake
// platform: "Aceptar", Esc and Enter close it, Enter on a focused "&Información..." presses
// that one, and while its box is open nothing runs and it does not close.

#include "support/fake_platform.h"
#include "windows/frm_about_controller.h"
#include "windows/frm_about_layout.h"
#include "windows/sys_info/sys_info.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// One box the view was asked to show. The strings are owned copies, because the views passed in
// need not outlive the call, and an empty optional keeps "no title given" apart from an empty
// title.
struct Box {
    std::string prompt;
    std::optional<std::string> title;
};

class FakeAbout : public windows::frm_about::View {
public:
    void showMessageBox(std::string_view prompt, std::optional<std::string_view> title) override {
        boxes.push_back(
            {std::string(prompt), title ? std::optional<std::string>(*title) : std::nullopt});
        // Runs before the call returns, as a modal box's own loop would. The box is recorded
        // first, so one opened from inside the callback adds a second entry.
        if (whileBoxIsOpen)
            whileBoxIsOpen();
    }
    void closeWindow() override { ++closes; }

    std::vector<Box> boxes;
    std::function<void()> whileBoxIsOpen;
    int closes = 0;
};

std::size_t rowOf(std::string_view name) {
    return windows::rowOf(windows::frm_about::controls(), name);
}

class FrmAboutController : public testing::Test {
protected:
    FakeAbout m_view;
    tests::FakePlatform m_platform; // no system-information program at all
    // Declared last because members are built in declaration order: the view and the platform must
    // exist before the controller is given them.
    windows::frm_about::Controller m_controller{m_view, m_platform};
};

TEST_F(FrmAboutController, AceptarEscAndEnterClose) {
    m_controller.clicked(rowOf("cmdOK"));
    m_controller.cancel();
    m_controller.enter(std::nullopt);
    m_controller.enter(rowOf("cmdOK"));
    m_controller.enter(rowOf("lblTitle")); // no button: the default one
    // One close for each of the five calls above; the fake only counts, so the same controller can
    // be asked again after a close.
    EXPECT_EQ(m_view.closes, 5);
    EXPECT_TRUE(m_view.boxes.empty());
}

TEST_F(FrmAboutController, EnterOnTheFocusedInformacionPressesIt) {
    // The fake registry and file set are empty, so the search finds no program and ends in the
    // untitled box.
    m_controller.enter(rowOf("cmdSysInfo"));
    EXPECT_EQ(m_view.closes, 0);
    ASSERT_EQ(m_view.boxes.size(), 1U);
    EXPECT_EQ(m_view.boxes[0].prompt, sysinfo::kUnavailableMessage);
    EXPECT_EQ(m_view.boxes[0].title, std::nullopt);
}

TEST_F(FrmAboutController, StartsTheProgramTheRegistryNames) {
    const std::string program = "C:\\Sys Info\\msinfo32.exe";
    m_platform.fakeRegistry.addValue(runtime::kHkeyLocalMachine, std::string(sysinfo::kPathKey),
                                     "PATH", {runtime::kRegSz, program});
    // Both the fake's file test and its start look in this set; without the entry the start would
    // throw ProgramStartError.
    m_platform.files.insert(program);
    m_controller.clicked(rowOf("cmdSysInfo"));
    ASSERT_EQ(m_platform.started.size(), 1U);
    EXPECT_EQ(m_platform.started[0].path, program);
    EXPECT_TRUE(m_view.boxes.empty());
}

TEST_F(FrmAboutController, NothingRunsWhileItsBoxIsOpen) {
    // Starts true so that a callback that never ran fails the check below.
    bool mayClose = true;
    m_view.whileBoxIsOpen = [&] {
        m_controller.clicked(rowOf("cmdOK"));
        m_controller.clicked(rowOf("cmdSysInfo"));
        m_controller.cancel();
        m_controller.enter(std::nullopt);
        mayClose = m_controller.mayClose();
    };
    // Opens the box, and the callback runs to its end inside this call.
    m_controller.clicked(rowOf("cmdSysInfo"));
    EXPECT_EQ(m_view.boxes.size(), 1U) << "a second box opened from inside the first";
    EXPECT_EQ(m_view.closes, 0);
    EXPECT_FALSE(mayClose);
    EXPECT_TRUE(m_controller.mayClose());
}

TEST_F(FrmAboutController, ALabelOrARowPastTheTableDoesNothing) {
    m_controller.clicked(rowOf("lblDescription"));
    // The table's size is the first index past its last row.
    m_controller.clicked(windows::frm_about::controls().size());
    EXPECT_EQ(m_view.closes, 0);
    EXPECT_TRUE(m_view.boxes.empty());
}

} // namespace
