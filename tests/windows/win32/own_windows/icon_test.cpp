// The program's icon in every size Windows asks for, and Form1 showing the sizes of its DPI,
// also after it moved to a monitor of another DPI. Inside the process that makes the
// windows, as only there the icons they hold can be measured.

#include "expected_dpi.h"
#include "own_form1.h"
#include "windows/win32/resource_ids.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The width of an icon's colour bitmap.
int widthOf(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !::GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width; // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(ProgramIcon, HoldsEverySizeFrom16To256) {
    const HMODULE self = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(
        self, reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(TINDARO_PROGRAM_ICON)),
        reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(14))); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const BYTE*>(::LockResource(::LoadResource(self, found)));
    ASSERT_NE(group, nullptr);
    const WORD count = *reinterpret_cast<const WORD*>(group + 4);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const GroupIconEntry*>(group + 6 + 14 * i);
        sizes.insert(entry->width == 0 ? 256 : entry->width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

class Form1Icons : public tests::win32::OwnForm1 {
protected:
    HICON icon(WPARAM which) const {
        return reinterpret_cast<HICON>(::SendMessageW(form(), WM_GETICON, which, 0));
    }
};

TEST_F(Form1Icons, AreTheSizesOfItsDpi) {
    const int dpi = tests::win32::expectedDpi();
    EXPECT_EQ(widthOf(icon(ICON_SMALL)), ::MulDiv(16, dpi, 96));
    EXPECT_EQ(widthOf(icon(ICON_BIG)), ::MulDiv(32, dpi, 96));
}

TEST_F(Form1Icons, AreLoadedAgainWhenTheDpiChanges) {
    // What Windows sends when the window moves to a monitor of 192 DPI (Wine never does).
    RECT suggested{};
    ::GetWindowRect(form(), &suggested);
    ::SendMessageW(form(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                   reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(widthOf(icon(ICON_SMALL)), 32);
    EXPECT_EQ(widthOf(icon(ICON_BIG)), 64);
}

} // namespace
