#pragma once

// The face of a band option of Form1 on Win32, from the shared option face
// (windows/option_face.h): its swatch, with an edge in the dialog text colour where it would
// not stand out from the dialog's face, a radio mark, its caption in the face's colour, never
// the system's grey, which vanishes on yellow and white (on a plate under high contrast while
// its band waits), and a focus rectangle. Form1 paints it from the common controls'
// NM_CUSTOMDRAW (the manifest asks for the common controls 6, which send it).

#include "win32_twips.h"
#include "windows/option_face.h"

#include <windows.h>

namespace windows::win32 {

// Paints the option window into dc over client in face, with its own state: checked,
// enabled, focused and its font.
void paintOption(HWND option, const form1::OptionFace& face, HDC dc, RECT client,
                 const Scale& scale);

} // namespace windows::win32
