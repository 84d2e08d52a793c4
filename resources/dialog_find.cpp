// Dialog 1820, "Find": the pattern, how to read it (text or hex bytes, the
// letter case) and the direction.
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/edit_ids.h"
#include "resources/edit_resources.h"

namespace {

// There is no WS_VISIBLE here, so creating the dialog does not by itself put it on the screen.
constexpr DialogItem kFrame{DLGT_FRAME, "Find", IDD_FIND, 20, 20, 226, 112,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

constexpr ULONG kLabel = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM;
// WS_GROUP opens a new group, and with WS_TABSTOP on its first radio only, Tab stops there once.
constexpr ULONG kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
// Without WS_GROUP it joins the group opened before it, where checking one radio clears the other.
constexpr ULONG kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;

// The order is also the Tab order and forms the groups. Match case has WS_GROUP to end the Text
// and Hex pair; a WS_GROUP item put between Forward and Backward would let both be checked.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Find:", DLGT_NOID, 6, 96, 60, 8, kLabel},
    {DLGT_ENTRYFIELD, "", ID_FIND_PATTERN, 8, 84, 210, 8, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN},
    {DLGT_STATIC, "Pattern", DLGT_NOID, 6, 26, 104, 52, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_BUTTON, "~Text", ID_FIND_TEXT, 12, 56, 80, 10, kFirstRadio},
    {DLGT_BUTTON, "~Hex bytes", ID_FIND_HEX, 12, 44, 80, 10, kRadio},
    {DLGT_BUTTON, "~Match case", ID_FIND_CASE, 12, 30, 90, 10,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX},
    {DLGT_STATIC, "Direction", DLGT_NOID, 116, 26, 104, 52, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_BUTTON, "~Forward", ID_FIND_FORWARD, 122, 56, 80, 10, kFirstRadio},
    {DLGT_BUTTON, "~Backward", ID_FIND_BACKWARD, 122, 44, 80, 10, kRadio},
    {DLGT_BUTTON, "Find", DID_OK, 48, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 122, 6, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON},
};

}  // namespace

std::span<const BYTE> FindTemplate() { return DialogBytes<kFrame, kControls>; }
