/*
 * Loads pictures by number from the module's resources; without LR_SHARED each call makes a new
 * handle, null if loading fails.
 */
#include "program_resources.h"

#include "resource_ids.h"

namespace windows::win32 {

namespace {

// MAKEINTRESOURCEW without its C cast.
const wchar_t* resourceName(int id) {
    // A pointer value that fits in 16 bits is taken as a number, not a name.
    return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}

} // namespace

HICON loadProgramIcon(HINSTANCE instance, int size) {
    return static_cast<HICON>(::LoadImageW(instance, resourceName(TINDARO_PROGRAM_ICON), IMAGE_ICON,
                                           size, size, LR_DEFAULTCOLOR));
}

HBITMAP loadAboutPicture(HINSTANCE instance) {
    // Zero sizes keep the picture's own.
    return static_cast<HBITMAP>(::LoadImageW(instance, resourceName(TINDARO_ABOUT_PICTURE),
                                             IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

} // namespace windows::win32
