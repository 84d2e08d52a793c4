/*
 * Turns the symbolic names written in the help index texts into numeric help ids. Both tables pair
 * an id with its name, and one linear scan serves them, stopping at the entry whose id is 0. The
 * index in text 5 is looked up in the first table alone, while the additions' index tries both. A
 * name found in neither yields 0, and its line is still listed with that id.
 */
#include "help/help_name_table.h"

#include <cstring>

#include "resources/charset_ids.h"
#include "resources/compare_ids.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "resources/iddef.h"
#include "resources/view_ids.h"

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

// A new entry goes before the closing one, and the count here and in the header grows with it; an
// entry after the zero id would never be reached.
const HelpName MoreHelpNameTable[35] = {
    {IDM_EDIT, "IDM_EDIT"},
    {IDM_COPYHEX, "IDM_COPYHEX"},
    {IDM_COPYTEXT, "IDM_COPYTEXT"},
    {IDM_FIND, "IDM_FIND"},
    {IDM_FINDNEXT, "IDM_FINDNEXT"},
    {IDM_FINDPREV, "IDM_FINDPREV"},
    {IDM_GOTO, "IDM_GOTO"},
    {IDD_FIND, "IDD_FIND"},
    {IDD_GOTO, "IDD_GOTO"},
    {ID_HELP_SELECTING, "ID_HELP_SELECTING"},
    {IDM_VIEW, "IDM_VIEW"},
    {IDM_INSPECTOR, "IDM_INSPECTOR"},
    {IDM_LITTLEENDIAN, "IDM_LITTLEENDIAN"},
    {IDM_BIGENDIAN, "IDM_BIGENDIAN"},
    {ID_HELP_INSPECTOR, "ID_HELP_INSPECTOR"},
    {IDM_CHARSET, "IDM_CHARSET"},
    {IDD_CHARSET, "IDD_CHARSET"},
    {IDM_COMPARE, "IDM_COMPARE"},
    {IDM_NEXTDIFF, "IDM_NEXTDIFF"},
    {IDM_PREVDIFF, "IDM_PREVDIFF"},
    {IDM_ENDCOMPARE, "IDM_ENDCOMPARE"},
    {IDM_COMPARECOLOR, "IDM_COMPARECOLOR"},
    {IDD_COMPARECOLOR, "IDD_COMPARECOLOR"},
    {ID_HELP_COMPARE, "ID_HELP_COMPARE"},
    {IDM_BYTECLASSES, "IDM_BYTECLASSES"},
    {IDM_BYTECLASSCOLORS, "IDM_BYTECLASSCOLORS"},
    {IDD_BYTECLASSES, "IDD_BYTECLASSES"},
    {IDM_FINDALL, "IDM_FINDALL"},
    {ID_FINDALL_WINDOW, "ID_FINDALL_WINDOW"},
    {IDM_BOOKMARK, "IDM_BOOKMARK"},
    {IDM_NEXTBOOKMARK, "IDM_NEXTBOOKMARK"},
    {IDM_PREVBOOKMARK, "IDM_PREVBOOKMARK"},
    {IDM_BOOKMARKS, "IDM_BOOKMARKS"},
    {IDD_BOOKMARKS, "IDD_BOOKMARKS"},
    {0, ""},
};

namespace {

USHORT LookUpIn(const HelpName* table, const char* name) {
  // The id is tested before the name, so the closing entry is never compared and an empty name
  // gives 0 as well.
  for (const HelpName* entry = table; entry->helpId != 0; ++entry) {
    if (std::strcmp(entry->name, name) == 0) return entry->helpId;
  }
  return 0;
}

}  // namespace

USHORT LookUpHelpName(const char* name) { return LookUpIn(HelpNameTable, name); }

USHORT LookUpAnyHelpName(const char* name) {
  const USHORT id = LookUpIn(HelpNameTable, name);
  // Zero can stand for a miss because the scan never returns an entry whose id is 0.
  return id != 0 ? id : LookUpIn(MoreHelpNameTable, name);
}
