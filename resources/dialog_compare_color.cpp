// Dialog 2070, "Difference Colour": the colour of the bytes that differ
// between two files compared, chosen from the list of the colour table's
// 16 names with the chosen one's name beside it, as in the Preferences
// dialog.
#include "pm/win.h"
#include "resources/compare_ids.h"
#include "resources/dialog_writer.h"
#include "resources/view_resources.h"

namespace {

constexpr ULONG kLabel = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM;
constexpr ULONG kPush = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON;

constexpr DialogItem kFrame{DLGT_FRAME, "Difference Colour", IDD_COMPARECOLOR, 20, 30, 190, 118,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

// The label's letter goes to the list, the first control after it that
// takes the focus.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Bytes that ~differ:", DLGT_NOID, 6, 100, 90, 8, kLabel | DT_MNEMONIC},
    {DLGT_STATIC, "------------", ID_COMPARECOLOR_NAME, 12, 88, 78, 8, kLabel},
    {DLGT_LISTBOX, "", ID_COMPARECOLOR_LIST, 100, 28, 82, 80, WS_VISIBLE | WS_TABSTOP},
    {DLGT_BUTTON, "OK", DID_OK, 30, 6, 56, 14, kPush | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 104, 6, 56, 14, kPush},
};

}  // namespace

std::span<const BYTE> CompareColorTemplate() { return DialogBytes<kFrame, kControls>; }
