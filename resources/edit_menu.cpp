// RT_MENU 1800, the "~Edit" pull-down, which the program puts on the action
// bar after "~File".
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "resources/edit_resources.h"
#include "resources/find_ids.h"
#include "resources/iddef.h"
#include "resources/menu_writer.h"

namespace {

constexpr std::vector<BYTE> BuildEditMenu() {
  MenuWriter m;
  // 14 counts the Item calls up to End, 11 commands and 3 separators; adding or removing one means
  // changing it.
  const size_t edit = m.Begin(14);
  // The text after the tab only shows the key; kAccels ties Ctrl+Ins to the command.
  m.Item(MIS_TEXT, 0, IDM_COPYHEX, "~Copy as Hex\tCtrl+Ins");
  m.Item(MIS_TEXT, 0, IDM_COPYTEXT, "Copy as ~Text");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, 0, IDM_FIND, "~Find...\tCtrl+F");
  m.Item(MIS_TEXT, 0, IDM_FINDNEXT, "Find ~Next\tCtrl+G");
  m.Item(MIS_TEXT, 0, IDM_FINDPREV, "Find ~Previous\tShift+Ctrl+G");
  m.Item(MIS_TEXT, 0, IDM_FINDALL, "Find ~All");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, 0, IDM_BOOKMARK, "~Bookmark\tCtrl+B");
  // Find Next and Find Previous have the letters N and P, so the bookmark items use x and v.
  m.Item(MIS_TEXT, 0, IDM_NEXTBOOKMARK, "Ne~xt Bookmark\tF2");
  m.Item(MIS_TEXT, 0, IDM_PREVBOOKMARK, "Pre~vious Bookmark\tShift+F2");
  m.Item(MIS_TEXT, 0, IDM_BOOKMARKS, "Boo~kmarks...");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, 0, IDM_GOTO, "~Go to Offset...\tCtrl+J");
  m.End(edit);
  return m.Bytes();
}

// The vector lives only during constant evaluation; BuiltBytes keeps its bytes as an array the
// span can point to.
constexpr const auto& kEditMenu = BuiltBytes<BuildEditMenu>;

}  // namespace

std::span<const BYTE> EditMenuTemplate() { return kEditMenu; }
