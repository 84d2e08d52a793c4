// Dialog 2120, "Byte Class Colours": the classes of bytes, and the colour
// of the chosen one from the table of 16.
#include "pm/win.h"
#include "resources/charset_ids.h"
#include "resources/dialog_writer.h"
#include "resources/view_resources.h"

namespace {

// DT_BOTTOM sets the heading's text on the lower edge, next to the list below it.
constexpr ULONG kHeading = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM;

constexpr DialogItem kFrame{DLGT_FRAME, "Byte Class Colours", IDD_BYTECLASSES, 20, 30, 200, 118,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

// The lists stand side by side, 6 to 106 and 112 to 194 in a frame 200 wide, and end at 100, under
// the headings at 102. The buttons, 40 to 96 and 104 to 160, leave 40 free on either side.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Class", DLGT_NOID, 6, 102, 96, 8, kHeading},
    {DLGT_LISTBOX, "", ID_BYTECLASS_LIST, 6, 28, 100, 72, WS_VISIBLE | WS_TABSTOP},
    {DLGT_STATIC, "Colour", DLGT_NOID, 112, 102, 80, 8, kHeading},
    {DLGT_LISTBOX, "", ID_BYTECLASS_COLORS, 112, 28, 82, 72, WS_VISIBLE | WS_TABSTOP},
    {DLGT_BUTTON, "OK", DID_OK, 40, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 104, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON},
};

}  // namespace

std::span<const BYTE> ByteClassesTemplate() { return DialogBytes<kFrame, kControls>; }
