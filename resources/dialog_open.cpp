// Dialog 90, "Open File": the current volume and directory, the file name,
// and the Drives, Directories and Files lists.
#include "resources/dialog_templates.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/iddef.h"

namespace {

// WS_GROUP on each label keeps it a group of its own.
constexpr ULONG kLabel = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM;                // 0x80010801
constexpr ULONG kHeading = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_BOTTOM;  // 0x80010901
// Neither multiple selection nor WS_GROUP: one line is selected at a time, and the list belongs to
// the group its heading opens.
constexpr ULONG kList = WS_VISIBLE | WS_TABSTOP;                                     // 0x80020000

// Positions count upward from the lower left corner and may be negative. DialogWriter stores y =
// -51 through a cast to USHORT as 0xFFCD, so a reader must take the word as a signed SHORT.
constexpr DialogItem kFrame{DLGT_FRAME, "Open File", IDD_OPEN, 9, -51, 223, 157,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_ICON | FS_NOBYTEALIGN | FS_DLGBORDER | FS_BORDER, FCF_TITLEBAR};

// The volume and directory fields start empty and are reached by their ids, while the fixed labels
// share DLGT_NOID. Tab goes through the name, the three lists and the buttons in this order.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Current Volume", DLGT_NOID, 4, 134, 84, 10, kLabel},
    {DLGT_STATIC, "", ID_OPEN_VOLUME, 90, 134, 86, 10, kLabel},
    {DLGT_STATIC, "Current directory", DLGT_NOID, 4, 122, 84, 10, kLabel},
    {DLGT_STATIC, "", ID_OPEN_CURDIR, 90, 122, 86, 10, kLabel},
    {DLGT_STATIC, "Filename", DLGT_NOID, 4, 110, 84, 10, kLabel},
    {DLGT_ENTRYFIELD, "", ID_OPEN_NAME, 55, 110, 150, 10, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN},
    {DLGT_STATIC, "Drives", DLGT_NOID, 9, 96, 28, 10, kHeading},
    {DLGT_LISTBOX, "", ID_OPEN_DRIVES, 8, 30, 34, 64, kList},
    {DLGT_STATIC, "Directories", DLGT_NOID, 52, 97, 60, 10, kHeading},
    {DLGT_LISTBOX, "", ID_OPEN_DIRS, 49, 30, 71, 64, kList},
    {DLGT_STATIC, "Files", DLGT_NOID, 130, 96, 60, 10, kHeading},
    {DLGT_LISTBOX, "", ID_OPEN_FILES, 126, 30, 87, 64, kList},
    {DLGT_BUTTON, "Open", DID_OK, 48, 8, 59, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 116, 8, 56, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON},
};

}  // namespace

std::span<const BYTE> OpenFileTemplate() { return DialogBytes<kFrame, kControls>; }
