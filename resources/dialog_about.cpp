// Dialog 50, the About box titled "Vexlor": the version, the maker's
// identification lines and an OK button, one centred line each.
#include "resources/dialog_templates.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/iddef.h"

namespace {

constexpr ULONG kLine = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER;  // 0x80010101

constexpr DialogItem kFrame{DLGT_FRAME, "Vexlor", IDD_ABOUT, 51, -25, 216, 148,
                             WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER | FS_BORDER, FCF_TITLEBAR};

// Read from the top: version, notice, rights, maker, two lines on what it
// is, where questions and the source are, the greeting and the OK button.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Vexlor is ready for your command...", DLGT_NOID, 7, 23, 202, 9, kLine},
    {DLGT_BUTTON, "OK", DID_OK, 89, 4, 32, 15, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_STATIC, "(C) Copyright the Vexlor authors 2026", DLGT_NOID, 4, 121, 209, 8, kLine},
    {DLGT_STATIC, "Version 1.0", DLGT_NOID, 5, 133, 207, 8, kLine},
    {DLGT_STATIC, "Source: the Vexlor repository", DLGT_NOID, 8, 42, 201, 8, kLine},
    {DLGT_STATIC, "Questions and reports: see the README", DLGT_NOID, 5, 59, 205, 8, kLine},
    {DLGT_STATIC, "The Vexlor project", DLGT_NOID, 7, 89, 204, 8, kLine},
    {DLGT_STATIC, "A hexadecimal file-dump viewer", DLGT_NOID, 6, 79, 205, 8, kLine},
    {DLGT_STATIC, "for the Linux desktop", ID_ABOUT_CITY, 6, 69, 204, 8, kLine},
    {DLGT_STATIC, "Free to use, read and share", DLGT_NOID, 5, 109, 209, 8, kLine},
};

}  // namespace

std::span<const BYTE> AboutTemplate() { return DialogBytes<kFrame, kControls>; }
