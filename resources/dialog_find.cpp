// Dialog 1820, "Find": the pattern, how to read it (text, hex bytes or a
// value of a size, the letter case) and the direction.
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/edit_ids.h"
#include "resources/edit_resources.h"
#include "resources/find_ids.h"

namespace {

// The 226 by 160 units hold two columns: the Pattern box ends at x 6 + 104 = 110 and the boxes on
// the right begin at 116.
constexpr DialogItem kFrame{DLGT_FRAME, "Find", IDD_FIND, 20, 20, 226, 160,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

// WS_GROUP on a label also closes the group before it: the order line ends the group of the six
// size buttons.
constexpr ULONG kLabel = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM;
// An automatic radio button unchecks the others of its group. Pattern kind, direction and size
// each begin with this style, which keeps a choice in one from clearing the others.
constexpr ULONG kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
// Without WS_GROUP the button joins the group begun before it, so the order in kControls decides
// which buttons exclude one another.
constexpr ULONG kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// A push button is a group of its own, so Tab moves from one to the next.
constexpr ULONG kPush = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON;

// The value's size and the byte order it is read in (the value inspector's)
// sit under the direction; Find All beside Find.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Find:", DLGT_NOID, 6, 144, 60, 8, kLabel},
    {DLGT_ENTRYFIELD, "", ID_FIND_PATTERN, 8, 132, 210, 8, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN},
    {DLGT_STATIC, "Pattern", DLGT_NOID, 6, 50, 104, 76, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_BUTTON, "~Text", ID_FIND_TEXT, 12, 104, 80, 10, kFirstRadio},
    {DLGT_BUTTON, "~Hex bytes", ID_FIND_HEX, 12, 92, 80, 10, kRadio},
    {DLGT_BUTTON, "~Value", ID_FIND_VALUE, 12, 80, 80, 10, kRadio},
    {DLGT_BUTTON, "~Match case", ID_FIND_CASE, 12, 58, 90, 10,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX},
    {DLGT_STATIC, "Direction", DLGT_NOID, 116, 90, 104, 36, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_BUTTON, "~Forward", ID_FIND_FORWARD, 122, 104, 80, 10, kFirstRadio},
    {DLGT_BUTTON, "~Backward", ID_FIND_BACKWARD, 122, 92, 80, 10, kRadio},
    {DLGT_STATIC, "Value size", ID_FIND_SIZEGROUP, 116, 26, 104, 60, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_BUTTON, "~8 bits", ID_FIND_INT8, 122, 64, 46, 10, kFirstRadio},
    {DLGT_BUTTON, "~16 bits", ID_FIND_INT16, 170, 64, 46, 10, kRadio},
    {DLGT_BUTTON, "~32 bits", ID_FIND_INT32, 122, 52, 46, 10, kRadio},
    {DLGT_BUTTON, "~64 bits", ID_FIND_INT64, 170, 52, 46, 10, kRadio},
    {DLGT_BUTTON, "f~loat32", ID_FIND_FLOAT32, 122, 40, 46, 10, kRadio},
    {DLGT_BUTTON, "float6~4", ID_FIND_FLOAT64, 170, 40, 46, 10, kRadio},
    {DLGT_STATIC, "Order: little-endian", ID_FIND_ORDER, 122, 29, 94, 8, kLabel},
    {DLGT_BUTTON, "Find", DID_OK, 8, 6, 56, 14, kPush | BS_DEFAULT},
    {DLGT_BUTTON, "Find ~All", ID_FIND_ALL, 85, 6, 56, 14, kPush},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 162, 6, 56, 14, kPush},
};

}  // namespace

// The 21 controls make Bytes() write 22 as the item count, the frame included, and 21 as the
// frame's children.
std::span<const BYTE> FindTemplate() { return DialogBytes<kFrame, kControls>; }
