// Dialog 2110, "Character Set": the sets the character column can be read
// in, one to choose.
#include "pm/win.h"
#include "resources/charset_ids.h"
#include "resources/dialog_writer.h"
#include "resources/view_resources.h"

namespace {

// PM counts y upward from the frame's lower left corner, so the label at 108 is the topmost
// control.
constexpr DialogItem kFrame{DLGT_FRAME, "Character Set", IDD_CHARSET, 20, 30, 160, 124,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

// The list fills y 28 to 106, between the buttons' tops at 20 and the label's foot at 108.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "The character column shows the bytes as:", DLGT_NOID, 6, 108, 148, 8,
     WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM},
    {DLGT_LISTBOX, "", ID_CHARSET_LIST, 8, 28, 144, 78, WS_VISIBLE | WS_TABSTOP},
    {DLGT_BUTTON, "OK", DID_OK, 20, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 84, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON},
};

}  // namespace

// Four controls make Bytes() store 5 as the item count and 4 as the frame's children.
std::span<const BYTE> CharsetTemplate() { return DialogBytes<kFrame, kControls>; }
