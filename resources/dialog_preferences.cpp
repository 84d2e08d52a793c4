// Dialog 52, "Preferred Colors": four radio buttons for the dump's
// elements, the name of each element's colour, and the list of colours.
#include "resources/dialog_templates.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/iddef.h"

namespace {

constexpr ULONG kName = WS_VISIBLE | WS_GROUP | SS_TEXT;              // 0x80010001
constexpr ULONG kRadio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;  // 0x80020004
// Twelve dashes stand in each name field until a colour name is set. The array has static storage,
// which lets the constexpr items below hold its address.
constexpr char kNoName[] = "------------";

constexpr DialogItem kFrame{DLGT_FRAME, "Preferred Colors", IDD_PREFERENCES, -17, -7, 259, 119,
                             WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER | FS_BORDER, FCF_TITLEBAR};

// Each name sits 2 units above its radio's y, in rows 16 apart: Background 85 and 87, Printable 69
// and 71. The order matters: the Printable name's WS_GROUP opens the group that holds all four
// radios. A name placed between them would split that group, and two radios could then be checked
// at once. The list has no WS_TABSTOP, so Tab passes it by.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Colors", DLGT_NOID, 8, 31, 148, 80, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_STATIC, kNoName, ID_PREF_BACKGROUND_NAME, 92, 87, 59, 8, kName},
    {DLGT_STATIC, kNoName, ID_PREF_NONPRINTABLE_NAME, 92, 55, 59, 8, kName},
    {DLGT_STATIC, kNoName, ID_PREF_ADDRESSES_NAME, 92, 39, 59, 8, kName},
    {DLGT_LISTBOX, "", ID_PREF_LIST, 166, 32, 82, 79, WS_VISIBLE},
    {DLGT_BUTTON, "Enter", ID_PREF_ENTER, 69, 5, 57, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {DLGT_BUTTON, "Esc = Cancel", ID_PREF_CANCEL, 139, 5, 60, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {DLGT_STATIC, kNoName, ID_PREF_PRINTABLE_NAME, 92, 71, 59, 8, kName},
    {DLGT_BUTTON, "Background", ID_PREF_BACKGROUND, 12, 85, 68, 12, kRadio},
    {DLGT_BUTTON, "Printable", ID_PREF_PRINTABLE, 12, 69, 57, 12, kRadio},
    {DLGT_BUTTON, "Non-printable", ID_PREF_NONPRINTABLE, 12, 53, 73, 12, kRadio},
    {DLGT_BUTTON, "Addresses", ID_PREF_ADDRESSES, 12, 37, 61, 12, kRadio},
};

}  // namespace

std::span<const BYTE> PreferencesTemplate() { return DialogBytes<kFrame, kControls>; }
