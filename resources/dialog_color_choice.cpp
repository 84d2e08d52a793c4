// Dialog 51: a choice of sixteen colours by radio buttons, carried with the
// program but never shown (the Preferences dialog lists its own names).
#include "resources/dialog_templates.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "resources/iddef.h"

namespace {

// BS_RADIOBUTTON is the plain kind: a click only notifies the owner, which has to move the check
// mark itself, unlike BS_AUTORADIOBUTTON.
constexpr ULONG kRadio = WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON;  // 0x80020003
// Without BS_DEFAULT, so neither OK nor Cancel is marked as the button that Enter presses.
constexpr ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;  // 0x80020000

// No title bar and no title.
constexpr DialogItem kFrame{DLGT_FRAME, "", IDD_COLORCHOICE, 51, 24, 69, 293,
                             WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER | FS_BORDER, 0};

// Ids run from 80 to 95 in list order, and each row lies 15 units below the one before: White at y
// 260, Brown at 260 - 15 * 15 = 35. The group box alone has WS_GROUP, so all that follows it is
// one group. With 19 controls the template counts 20 items.
constexpr DialogItem kControls[] = {
    {DLGT_STATIC, "Color", DLGT_NOID, 3, 30, 62, 258, WS_VISIBLE | WS_GROUP | SS_GROUPBOX},
    {DLGT_BUTTON, "White", 80, 7, 260, 42, 14, kRadio},
    {DLGT_BUTTON, "Black", 81, 7, 245, 38, 14, kRadio},
    {DLGT_BUTTON, "Blue", 82, 7, 230, 28, 12, kRadio},
    {DLGT_BUTTON, "Dark blue", 83, 7, 215, 46, 12, kRadio},
    {DLGT_BUTTON, "Red", 84, 7, 200, 28, 12, kRadio},
    {DLGT_BUTTON, "Dark red", 85, 7, 185, 47, 13, kRadio},
    {DLGT_BUTTON, "Pink", 86, 7, 170, 28, 13, kRadio},
    {DLGT_BUTTON, "Dark pink", 87, 7, 155, 51, 15, kRadio},
    {DLGT_BUTTON, "Green", 88, 7, 140, 40, 14, kRadio},
    {DLGT_BUTTON, "Dark green", 89, 7, 125, 53, 14, kRadio},
    {DLGT_BUTTON, "Cyan", 90, 7, 110, 28, 12, kRadio},
    {DLGT_BUTTON, "Dark cyan", 91, 7, 95, 53, 13, kRadio},
    {DLGT_BUTTON, "Light gray", 92, 7, 80, 53, 14, kRadio},
    {DLGT_BUTTON, "Dark gray", 93, 7, 65, 48, 13, kRadio},
    {DLGT_BUTTON, "Yellow", 94, 7, 50, 53, 13, kRadio},
    {DLGT_BUTTON, "Brown", 95, 7, 35, 47, 13, kRadio},
    {DLGT_BUTTON, "OK", DID_OK, 3, 6, 24, 16, kButton},
    {DLGT_BUTTON, "Cancel", DID_CANCEL, 38, 5, 26, 16, kButton},
};

}  // namespace

std::span<const BYTE> ColorChoiceTemplate() { return DialogBytes<kFrame, kControls>; }
