// Dialog 2180, "Bookmarks": the shown file's bookmarks (offset and name),
// a name to give the chosen one, and Go To, Rename and Remove.
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/edit_resources.h"
#include "resources/find_ids.h"

namespace {

constexpr DialogItem kFrame{DLGT_FRAME, "Bookmarks", IDD_BOOKMARKS, 20, 20, 232, 150,
                             WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER, FCF_TITLEBAR};

constexpr ULONG kLabel = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_BOTTOM;
// Each button is a group of its own and a tab stop, so Tab reaches each one.
constexpr ULONG kPush = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON;

// Positions count up from the bottom: the list runs from 44 to 132, just under its label at 134.
// The four buttons are 50 wide with gaps of 5, from 8 to 223 within the frame's 232.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Bookmarks of this file:", DLGT_NOID, 6, 134, 200, 8, kLabel},
    {DLGT_LISTBOX, "", ID_BOOKMARKS_LIST, 8, 44, 216, 88, WS_VISIBLE | WS_TABSTOP},
    {DLGT_STATIC, "Name:", DLGT_NOID, 6, 28, 30, 8, kLabel},
    {DLGT_ENTRYFIELD, "", ID_BOOKMARKS_NAME, 40, 28, 182, 8, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN},
    {DLGT_BUTTON, "~Go To", DID_OK, 8, 6, 50, 14, kPush | BS_DEFAULT},
    {DLGT_BUTTON, "~Rename", ID_BOOKMARKS_RENAME, 63, 6, 50, 14, kPush},
    {DLGT_BUTTON, "Re~move", ID_BOOKMARKS_REMOVE, 118, 6, 50, 14, kPush},
    {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 173, 6, 50, 14, kPush},
};

}  // namespace

// Frame and controls are template arguments, so they must stay compile-time constants.
std::span<const BYTE> BookmarksTemplate() { return DialogBytes<kFrame, kControls>; }
