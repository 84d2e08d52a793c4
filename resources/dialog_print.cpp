// Dialog 53, "Print": the printer's name and the list of printers.
#include "resources/dialog_templates.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/iddef.h"

namespace {

// The negative x of -61 is stored as the word 0xFFC3 and must be read back as signed.
constexpr DialogItem kFrame{DLGT_FRAME, "Print", IDD_PRINTDLG, -61, 12, 240, 95,
                             WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

// The name can be typed or picked, so the entry field is a tab stop and the list, without
// WS_TABSTOP, is not. The buttons use the dialog's own id names rather than DID_OK and DID_CANCEL;
// its message handling has to use the same ones.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Printer", ID_PRINT_GROUP, 8, 22, 228, 65, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_STATIC, "Printer:", ID_PRINT_LABEL, 14, 66, 33, 8, WS_VISIBLE | WS_GROUP | SS_TEXT},
    {DLGT_ENTRYFIELD, "", ID_PRINT_NAME, 52, 66, 69, 8, WS_VISIBLE | WS_TABSTOP | ES_MARGIN},
    {DLGT_LISTBOX, "", ID_PRINT_LIST, 130, 27, 100, 51, WS_VISIBLE},
    {DLGT_BUTTON, "OK", ID_PRINT_OK, 56, 6, 58, 12, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", ID_PRINT_CANCEL, 129, 6, 58, 12, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
};

}  // namespace

std::span<const BYTE> PrintTemplate() { return DialogBytes<kFrame, kControls>; }
