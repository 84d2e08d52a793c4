// The menu control (WC_MENU): the action bar of a frame (FID_MENU) and its
// pull-downs, each pull-down a top-level popup window (parent HWND_DESKTOP,
// owned by the action bar) that opens below its action-bar item.
//
// Before a pull-down opens, WM_INITMENU (mp1 = the pull-down's id, mp2 =
// its window) is sent to the action bar's owner, which for a frame goes on
// to the client.  Choosing an item posts WM_COMMAND (mp1 = the item's id,
// mp2 = MPFROM2SHORT(CMDSRC_MENU, TRUE)), or WM_HELP for a MIS_HELP item,
// to the frame's client (to the owner when the owner is no frame); the menu
// closes first.  Disabled items (MIA_DISABLED) are drawn greyed and cannot
// be chosen.  F1 while the menu is active calls the HK_HELP hook with
// HLPM_MENU, the open pull-down's id (the action bar's id when none is
// open) and the highlighted item's id (0xFFFF when none).
//
// Keyboard: F10 or Alt alone (see accelerators.h) enter the action bar;
// Left and Right move along it, Down or Enter open a pull-down, Up and Down
// move in it, Enter chooses, a mnemonic letter opens or chooses its item,
// Esc closes the pull-down and then the action bar.  Mouse: a press on an
// action-bar item opens its pull-down (a second press closes it), releasing
// over an item chooses it, a press outside the menu closes it.
#pragma once

#include <string>
#include <vector>

#include "pm/win.h"

namespace controls {

// An RT_MENU template (layout in pm/templates.h) as plain data: the items of
// one menu, each with its nested pull-down when it has MIS_SUBMENU.
struct MenuItemTemplate {
  USHORT style = 0;      // MIS_*
  USHORT attribute = 0;  // MIA_*
  USHORT id = 0;
  std::string text;      // with "~" and "\t" as stored
  std::vector<MenuItemTemplate> submenu;
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;
};

MRESULT MenuWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Creates the action bar FID_MENU of `frame` with its pull-downs.
HWND CreateActionBar(HWND frame, const MenuTemplate& menu);
// Creates a pull-down (not shown, owned by `owner`) with the template's
// items, for MM_INSERTITEM to put on an action bar.
HWND CreatePulldownMenu(HWND owner, USHORT id, const MenuTemplate& menu);

// Menu mode of an action bar, for the keyboard translation.
bool IsMenuActive(HWND bar);
void StartMenuMode(HWND bar);
// Alt+letter: opens the action-bar item with that mnemonic; false when none.
bool OpenByMnemonic(HWND bar, char letter);

}  // namespace controls
