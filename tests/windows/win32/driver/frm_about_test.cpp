// frmAbout of the running program: opened by "?" beside Form1 and owned by the hidden
// window, one dialog however often "?" is clicked, its rows as child windows, closed by
// Enter and Esc, and "&Información..." starting the program the registry names or showing
// the box that says there is none.

#include "control_windows.h"
#include "driven_form1.h"
#include "key_input.h"
#include "message_box_view.h"
#include "program_actions.h"
#include "support/machine_values.h"
#include "tindaro_process.h"
#include "wait_until.h"
#include "wide_text.h"
#include "windows/frm_about_layout.h"
#include "windows/sys_info/sys_info.h"
#include "windows/win32/control_ids.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace tests::win32;
using tests::MachineValues;
using windows::ControlKind;

class FrmAboutTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.started()) << "tindaro.exe showed no Form1";
        m_about = openFrmAbout(m_program);
        ASSERT_NE(m_about, nullptr) << "\"?\" showed no frmAbout";
    }

    HWND control(std::string_view name) const { return frmAboutControl(m_about, name); }

    // Types key into frmAbout, which must be in front for it.
    void typeIntoAbout(WORD key, std::initializer_list<WORD> modifiers = {}) {
        // Once the program has taken what the window system still says of the dialog closed
        // just before and of this one opened: Wine 10 lost one Esc in eight typed before.
        m_program.settle();
        ASSERT_TRUE(bringToFront(m_about)) << "frmAbout could not be brought to the front";
        typeKey(key, modifiers);
    }

    TindaroProcess m_program;
    HWND m_about = nullptr;
};

TEST_F(FrmAboutTest, OneModelessDialogOwnedByTheHiddenWindow) {
    EXPECT_EQ(textOf(m_about), windows::frm_about::kCaption);
    EXPECT_EQ(::GetWindow(m_about, GW_OWNER), m_program.owner());
    EXPECT_NE(::GetWindow(m_about, GW_OWNER), m_program.form1());
    EXPECT_EQ(::GetWindowLongPtrW(m_about, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    // Form1 still takes clicks while it is open.
    DrivenForm1 form1(m_program);
    EXPECT_TRUE(form1.click("rojo1"));
    // A second "?" shows the same dialog.
    EXPECT_EQ(openFrmAbout(m_program), m_about);
    EXPECT_EQ(m_program.windowsOfClass(windows::win32::kFrmAboutClass), std::vector<HWND>{m_about});
}

TEST_F(FrmAboutTest, EveryRowIsAChildWithItsCaption) {
    const auto table = windows::frm_about::controls();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const windows::ControlSpec& control = table[row];
        SCOPED_TRACE(std::string(control.name));
        const HWND child = ::GetDlgItem(m_about, windows::win32::controlId(row));
        if (control.kind == ControlKind::Line)
            continue; // a line may be drawn by the dialog itself
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(classOf(child), control.kind == ControlKind::Button ? L"Button" : L"Static");
        EXPECT_TRUE(::IsWindowVisible(child));
        if (control.kind != ControlKind::Picture) {
            EXPECT_EQ(textOf(child), control.caption);
        }
    }
}

TEST_F(FrmAboutTest, AceptarEnterAndEscCloseIt) {
    const struct {
        const char* how;
        WORD key; // 0: a click on cmdOK
    } ways[] = {{"Aceptar clicked", 0}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}};
    for (const auto& [how, key] : ways) {
        SCOPED_TRACE(how);
        if (m_about == nullptr)
            m_about = openFrmAbout(m_program);
        ASSERT_NE(m_about, nullptr);
        if (key == 0)
            postClick(control("cmdOK"));
        else
            typeIntoAbout(key);
        EXPECT_TRUE(waitUntil([this] { return ::IsWindow(m_about) == FALSE; }))
            << "frmAbout is still there";
        EXPECT_TRUE(::IsWindowVisible(m_program.form1()));
        m_about = nullptr;
    }
}

TEST_F(FrmAboutTest, InformacionWithoutAProgramSaysSo) {
    if (MachineValues::anyPresent())
        GTEST_SKIP() << "this machine has a system-information program";
    // By its access key, Alt+I, as the user types it.
    typeIntoAbout('I', {VK_MENU});
    const HWND box = waitForOneBox(m_program);
    ASSERT_NE(box, nullptr);
    const MessageBoxView view = viewOf(box);
    EXPECT_EQ(view.text, sysinfo::kUnavailableMessage);
    EXPECT_EQ(view.title, "Tindaro");
    EXPECT_EQ(view.buttonIds, std::vector<int>{IDOK});
    EXPECT_FALSE(view.showsIcon);
    EXPECT_EQ(view.owner, m_about);
    pressOk(box);
    EXPECT_TRUE(waitUntil([this] { return m_program.messageBoxes().empty(); }));
    EXPECT_TRUE(::IsWindowVisible(m_about));
}

TEST_F(FrmAboutTest, EnterOnAFocusedInformacionPressesThatButton) {
    if (MachineValues::anyPresent())
        GTEST_SKIP() << "this machine has a system-information program";
    typeIntoAbout(VK_TAB); // from cmdOK, the first in tab order
    typeIntoAbout(VK_RETURN);
    const HWND box = waitForOneBox(m_program);
    ASSERT_NE(box, nullptr) << "Enter did not press \"&Información...\"";
    EXPECT_EQ(viewOf(box).text, sysinfo::kUnavailableMessage);
    pressOk(box);
    EXPECT_TRUE(waitUntil([this] { return m_program.messageBoxes().empty(); }));
    EXPECT_TRUE(::IsWindowVisible(m_about)) << "Enter closed the dialog instead";
}

// A folder for the stand-in program, with a space in its name as "Program Files" has.
class ScratchFolder {
public:
    ScratchFolder() {
        std::array<char, MAX_PATH + 1> temp{};
        const DWORD length = ::GetTempPathA(static_cast<DWORD>(temp.size()), temp.data());
        m_path = std::string(temp.data(), length) + "tindaro sys info " +
                 std::to_string(::GetCurrentProcessId());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

TEST_F(FrmAboutTest, InformacionStartsTheProgramTheRegistryNames) {
    if (!MachineValues::allowed())
        GTEST_SKIP() << "writes HKEY_LOCAL_MACHINE: only in a throwaway Wine prefix";
    ASSERT_FALSE(MachineValues::anyPresent()) << "the prefix has values of its own";
    ScratchFolder folder;
    const std::string program = folder.path() + "\\sys info.exe";
    const std::wstring writer = windowsPath(TINDARO_MARKER_WRITER);
    ASSERT_TRUE(::CopyFileW(writer.c_str(), toWide(program).c_str(), FALSE));
    MachineValues values;
    ASSERT_TRUE(values.setProgramPath(program));

    postClick(control("cmdSysInfo"));

    // Its first line is the path it ran from. Under a loaded Wine the marker has been seen,
    // just renamed into place, before it could be opened: read until its line is there.
    const std::string marker = folder.path() + "\\marker.txt";
    std::string ranAs;
    ASSERT_TRUE(waitUntil([&] {
        std::ifstream in(marker);
        return std::getline(in, ranAs) && !ranAs.empty();
    })) << "the program the registry names did not run";
    std::error_code error;
    EXPECT_TRUE(std::filesystem::equivalent(ranAs, program, error))
        << ranAs << ": " << error.message();
    EXPECT_TRUE(m_program.messageBoxes().empty());
    EXPECT_TRUE(::IsWindowVisible(m_about));
}

} // namespace
