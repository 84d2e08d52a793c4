// The id space of the program's resources.  Commands, dialogs and help
// texts share one set of 16-bit ids: the help text of a command or a dialog
// has that command's or dialog's id.  The dialog editor knows this header
// under the name IDDEF (the RT_DLGINCLUDE resource).
#pragma once

#include "pm/types.h"

// ---- Resources of the main window: icon, action bar, accelerator table ----
inline constexpr USHORT ID_MAINWINDOW = 3;
// The 99 x 99 bitmap that nothing loads.
inline constexpr USHORT ID_BITMAP = 110;
// The dialog-include resource (RT_DLGINCLUDE).
inline constexpr USHORT ID_DLGINCLUDE = 1;
// The user resource type of the help texts.
inline constexpr USHORT RT_HELPTEXT = 400;

// ---- Action bar: pull-downs and commands --------------------------------
inline constexpr USHORT IDM_FILE = 10;         // the "~File" pull-down
inline constexpr USHORT IDM_OPEN = 11;         // Open File dialog
inline constexpr USHORT IDM_ABOUT = 12;        // About dialog
inline constexpr USHORT IDM_EXIT = 17;         // the "E~xit" pull-down
inline constexpr USHORT IDM_EXITTARNIX = 18;   // end the program
inline constexpr USHORT IDM_RESUME = 20;       // close the menu, nothing else
inline constexpr USHORT IDM_PRINTDUMP = 31;    // Print dialog
inline constexpr USHORT IDM_PREFERRED = 41;    // Preferences dialog
inline constexpr USHORT IDM_HELP = 42;         // the "~Help" item
inline constexpr USHORT IDM_SEPARATOR = 0xFFFF;

// ---- Dialogs ----------------------------------------------------------------
inline constexpr USHORT IDD_ABOUT = 50;
inline constexpr USHORT IDD_COLORCHOICE = 51;  // carried, never shown
inline constexpr USHORT IDD_PREFERENCES = 52;
inline constexpr USHORT IDD_PRINTDLG = 53;
inline constexpr USHORT IDD_OPEN = 90;

// ---- Texts that are only help --------------------------------------------
inline constexpr USHORT ID_HELP_INDEX = 5;
inline constexpr USHORT ID_HELP_KEYS = 6;
inline constexpr USHORT ID_HELP_SCROLL = 8;
inline constexpr USHORT ID_HELP_GENERAL = 43;
// This viewer's keys on Linux, listed last in the help index (an addition).
inline constexpr USHORT ID_HELP_LINUX_KEYS = 390;

// ---- String table (bundle 1025 holds 16384 to 16399) ---------------------
inline constexpr USHORT IDS_FIRST = 16384;
inline constexpr USHORT IDS_ESC_CANCEL = 16384;   // "Esc=Cancel"
inline constexpr USHORT IDS_F1_HELP = 16385;      // "F1=Help"
inline constexpr USHORT IDS_F5_INDEX = 16386;     // "F5=Index"
inline constexpr USHORT IDS_F9_KEYS = 16387;      // "F9=Keys"
inline constexpr USHORT IDS_ENTER = 16388;        // "Enter"
inline constexpr USHORT IDS_NO_HELP_INDEX = 16389;
inline constexpr USHORT IDS_WARNING = 16390;
inline constexpr USHORT IDS_HELP_TITLE = 16391;   // "Vexlor Help"
inline constexpr USHORT IDS_NO_HELP_TEXT = 16392;
inline constexpr USHORT IDS_BUNDLE = IDS_FIRST / 16 + 1;  // 1025

// ---- Child windows of the help window ------------------------------------
inline constexpr USHORT ID_HELPWIN_VSCROLL = 1;
inline constexpr USHORT ID_HELPWIN_INDEX = 2;
inline constexpr USHORT ID_HELPWIN_CANCEL = 3;
inline constexpr USHORT ID_HELPWIN_HELP = 4;
inline constexpr USHORT ID_HELPWIN_INDEXBTN = 5;
inline constexpr USHORT ID_HELPWIN_KEYS = 6;

// ---- Controls of the Open File dialog (90) -------------------------------
inline constexpr USHORT ID_OPEN_VOLUME = 100;
inline constexpr USHORT ID_OPEN_DRIVES = 101;
inline constexpr USHORT ID_OPEN_FILES = 102;
inline constexpr USHORT ID_OPEN_DIRS = 103;
inline constexpr USHORT ID_OPEN_NAME = 104;
inline constexpr USHORT ID_OPEN_CURDIR = 105;

// ---- Controls of the Preferences dialog (52) -----------------------------
inline constexpr USHORT ID_PREF_BACKGROUND = 54;
inline constexpr USHORT ID_PREF_ADDRESSES = 55;
inline constexpr USHORT ID_PREF_PRINTABLE = 56;
inline constexpr USHORT ID_PREF_NONPRINTABLE = 57;
inline constexpr USHORT ID_PREF_ENTER = 58;
inline constexpr USHORT ID_PREF_CANCEL = 59;
inline constexpr USHORT ID_PREF_LIST = 60;
inline constexpr USHORT ID_PREF_BACKGROUND_NAME = 65;
inline constexpr USHORT ID_PREF_ADDRESSES_NAME = 66;
inline constexpr USHORT ID_PREF_PRINTABLE_NAME = 67;
inline constexpr USHORT ID_PREF_NONPRINTABLE_NAME = 68;

// ---- Controls of the Print dialog (53) ------------------------------------
inline constexpr USHORT ID_PRINT_NAME = 80;
inline constexpr USHORT ID_PRINT_LIST = 81;
inline constexpr USHORT ID_PRINT_OK = 82;
inline constexpr USHORT ID_PRINT_CANCEL = 59;
inline constexpr USHORT ID_PRINT_GROUP = 259;
inline constexpr USHORT ID_PRINT_LABEL = 260;

// ---- Controls of the About dialog (50) -------------------------------------
inline constexpr USHORT ID_ABOUT_CITY = 260;

// ---- Radio buttons of the colour choice dialog (51): 80 White ... 95 Brown --
inline constexpr USHORT ID_COLORCHOICE_FIRST = 80;
inline constexpr USHORT ID_COLORCHOICE_LAST = 95;
