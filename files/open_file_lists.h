// The lists and texts of the Open File dialog: the drives of the drive map,
// the subdirectories and the files of the current directory, and the
// current volume and directory.
#pragma once

#include <climits>

#include "pm/types.h"

// Room for a current-directory text: drive letter, ":", "\" and a
// directory path as long as the host allows.
inline constexpr USHORT kPlaceTextSize = 3 + PATH_MAX;

// The current-directory texts of the directories the Directories list and
// the Files list were last filled from.  Both live for the whole run.
extern char dirListBase[kPlaceTextSize];
extern char fileListBase[kPlaceTextSize];

// The last line of a Directories or Files list that could not take every
// name (a list holds at most 32767 items); the search stops there.
inline constexpr char kListCutNote[] = "[list full: rest not shown]";

// One item per mapped drive, "A:", "C:" ..., in letter order, none selected.
void FillDriveList(HWND dialog);
// The subdirectories of the current directory, ".." included; an empty
// list when the current directory cannot be read.
void FillDirList(HWND dialog);
// The files of the current directory; the list keeps its items when the
// current directory cannot be read.
void FillFileList(HWND dialog);
// The volume and directory texts of the current drive.
void ShowCurrentPlace(HWND dialog);
