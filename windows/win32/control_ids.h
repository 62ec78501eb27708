#pragma once

// How the Win32 front-end names its windows and controls, for itself and for whatever finds
// them from outside (the tests that drive tindaro.exe, and screen readers that walk by ID).

#include <cstddef>

namespace windows::win32 {

// Row r of a window's table (form1::controls(), frm_about::controls()) is the child window
// with the control ID kFirstControlId + r.
inline constexpr int kFirstControlId = 1000;
constexpr int controlId(std::size_t row) {
    return kFirstControlId + static_cast<int>(row);
}

inline constexpr const wchar_t* kForm1Class = L"TindaroForm1";
inline constexpr const wchar_t* kFrmAboutClass = L"TindaroFrmAbout";
// The hidden window that owns both, so that neither shows in the taskbar.
inline constexpr const wchar_t* kOwnerClass = L"TindaroOwner";

} // namespace windows::win32
