// Making a file the one the window shows: OpenDumpFile opens the new file
// read-only without locking others out, then closes the one shown until
// then (a file that cannot be opened leaves it shown), puts
// the view at the top-left of its dump and writes "Vexlor:  " and its full
// path name into the main window's title.
#pragma once

#include <string>

#include "pm/types.h"

inline constexpr char kTitlePrefix[] = "Vexlor:  ";

// TRUE when the file is open and the view reset.  FALSE when it could not be
// opened: "Unable to open file" has been shown, owned by owner, and the file
// shown until then is still open, its view and the title unchanged; with
// shownName the box names the file on a line of its own (the name the user
// gave at start-up).  The title names the file that was opened: a name with
// blanks around it keeps them (host names may begin or end with blanks); a
// name in the verbatim form (pm/host.h) is taken as it stands; any other
// name is trimmed in place by MakeFullPathName.
BOOL OpenDumpFile(HWND owner, char* name, const char* shownName = nullptr);

// The name the title gives a file opened by name: its full path name in
// drive form where one can be built (a name with blanks around it keeping
// them, a name in the verbatim form resolved as it stands), else the name as
// given without a verbatim prefix.  Like MakeFullPathName, it may trim name
// in place and make the file's directory current.
std::string ShownNameOf(char* name);

// The name the title gives the process's standard input.
inline constexpr char kStandardInputTitle[] = "(standard input)";

// Shows the process's standard input as OpenDumpFile shows a file: a pipe
// (`command | vexlor -`) is shown as it arrives, growing as a growing file
// does (DosOpenStandardInput), and the title says "(standard input)".
// FALSE when it cannot be opened: the box names it and says why, and the
// file shown until then stays.
BOOL OpenStandardInput(HWND owner);

// Closes the file shown, if any: no file is open afterwards.
void CloseDumpFile();

// The full path name of name in drive form ("C:\dir\file"), as a MemAlloc
// block the caller frees; nullptr when the name is refused or the path does
// not fit the host's limits.  Makes the file's drive current and its
// directory that drive's current directory.
char* MakeFullPathName(char* name);
