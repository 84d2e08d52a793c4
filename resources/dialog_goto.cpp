// Dialog 1810, "Go to Offset": one entry field for the offset.
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/edit_ids.h"
#include "resources/edit_resources.h"

namespace {

constexpr DialogItem kFrame{DLGT_FRAME, "Go to Offset", IDD_GOTO, 20, 30, 220, 62,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

// The entry field is the first tab stop, then Go and Esc=Cancel. Go is the default button with
// DID_OK, so Enter typed in the field acts as Go. The label names the accepted forms, which
// kText1810 in help_texts.cpp explains at length; keep the two in step.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Offset (hex, #decimal, +/- from the cursor, or %):", DLGT_NOID, 6, 46, 208, 8,
     WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM},
    {DLGT_ENTRYFIELD, "", ID_GOTO_OFFSET, 8, 32, 204, 8, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN},
    {DLGT_BUTTON, "Go", DID_OK, 48, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 116, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON},
};

}  // namespace

std::span<const BYTE> GoToTemplate() { return DialogBytes<kFrame, kControls>; }
