// Names chosen from the Open File dialog's lists are names in a listed
// directory, whatever they hold: a "\" or ":" in them (legal in host
// names) is never read as a separator or a drive.
#pragma once

#include <string>

#include "pm/types.h"

// name as a name of the current directory, taken byte for byte by the
// kernel (the verbatim form of pm/host.h).
std::string VerbatimName(const char* name);

// Makes the directory whose current-directory text is place (as
// QueryCurDirText wrote it when a list was filled) current again.  From a
// directory chosen in that list (below place) or from its parent (".."
// chosen), the way back goes by names, so a directory whose name holds a
// "\" is found again; from anywhere else place is changed to as a path.
void ReturnToListedPlace(const char* place);

// Changes into the directory item of the current directory.
void EnterListedDirectory(const char* item);
