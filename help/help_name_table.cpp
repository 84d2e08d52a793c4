#include "help/help_name_table.h"

#include <cstring>

#include "resources/iddef.h"

const HelpName HelpNameTable[16] = {
    {IDM_FILE, "IDM_FILE"},
    {IDM_OPEN, "IDM_OPEN"},
    {IDM_ABOUT, "IDM_ABOUT"},
    {IDM_EXIT, "IDM_EXIT"},
    {IDM_EXITTARNIX, "IDM_EXITTARNIX"},
    {IDM_RESUME, "IDM_RESUME"},
    {IDM_PRINTDUMP, "IDM_PRINTDUMP"},
    {IDM_PREFERRED, "IDM_PREFERRED"},
    {IDM_HELP, "IDM_HELP"},
    {IDD_OPEN, "IDD_OPEN"},
    {IDD_ABOUT, "IDD_ABOUT"},
    {IDD_PREFERENCES, "IDD_PREFERENCES"},
    {IDD_PRINTDLG, "IDD_PRINTDLG"},
    {ID_HELP_KEYS, "ID_HELP_KEYS"},
    {ID_HELP_SCROLL, "ID_HELP_SCROLL"},
    {0, ""},
};

USHORT LookUpHelpName(const char* name) {
  for (const HelpName* entry = HelpNameTable; entry->helpId != 0; ++entry) {
    if (std::strcmp(entry->name, name) == 0) return entry->helpId;
  }
  return 0;
}
