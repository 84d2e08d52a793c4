// HelpNameTable: the names the help index uses for help ids.
#pragma once

#include "pm/types.h"

struct HelpName {
  USHORT helpId;     // 0 closes the table
  const char* name;  // unique
};

// Sixteen entries, the last (0, "").
extern const HelpName HelpNameTable[16];

// The help id whose name equals `name` exactly (byte for byte, letter case
// included); 0 when none does.
USHORT LookUpHelpName(const char* name);

// The names of the additions' help texts (the Edit pull-down, its dialogs,
// selecting), which their own index text lists; closed by (0, "").
extern const HelpName MoreHelpNameTable[35];

// The help id of `name` in HelpNameTable or else in MoreHelpNameTable; 0
// when neither has it.
USHORT LookUpAnyHelpName(const char* name);
