#include "resources/module_resources.h"

#include <vector>

#include "pm/win.h"
#include "resources/accelerators.h"
#include "resources/action_bar.h"
#include "resources/dialog_templates.h"
#include "resources/charset_ids.h"
#include "resources/compare_ids.h"
#include "resources/dlginclude.h"
#include "resources/edit_ids.h"
#include "resources/edit_resources.h"
#include "resources/find_ids.h"
#include "resources/help_texts.h"
#include "resources/iddef.h"
#include "resources/pictures.h"
#include "resources/string_table.h"
#include "resources/view_ids.h"
#include "resources/view_resources.h"

namespace {

// Keeps only the pointer and the size; bytes must not refer to a temporary.
RESOURCEENTRY Entry(USHORT type, USHORT id, std::span<const BYTE> bytes) {
  return RESOURCEENTRY{type, id, bytes.data(), static_cast<ULONG>(bytes.size())};
}

// Built once from the constant byte tables; constant afterwards.
std::vector<RESOURCEENTRY> BuildTable() {
  std::vector<RESOURCEENTRY> table = {
      Entry(RT_POINTER, ID_MAINWINDOW, IconFile()),
      Entry(RT_BITMAP, ID_BITMAP, BitmapFile()),
      Entry(RT_MENU, ID_MAINWINDOW, ActionBarTemplate()),
      Entry(RT_STRING, IDS_BUNDLE, StringBundle()),
      Entry(RT_ACCELTABLE, ID_MAINWINDOW, AcceleratorTable()),
      Entry(RT_DLGINCLUDE, ID_DLGINCLUDE, DlgIncludeName()),
      Entry(RT_DIALOG, IDD_ABOUT, AboutTemplate()),
      Entry(RT_DIALOG, IDD_COLORCHOICE, ColorChoiceTemplate()),
      Entry(RT_DIALOG, IDD_PREFERENCES, PreferencesTemplate()),
      Entry(RT_DIALOG, IDD_PRINTDLG, PrintTemplate()),
      Entry(RT_DIALOG, IDD_OPEN, OpenFileTemplate()),
      Entry(RT_MENU, IDM_EDIT, EditMenuTemplate()),
      Entry(RT_ACCELTABLE, ID_EDIT_ACCELS, EditAcceleratorTable()),
      Entry(RT_ACCELTABLE, ID_FIND_ACCELS, BookmarkAcceleratorTable()),
      Entry(RT_DIALOG, IDD_GOTO, GoToTemplate()),
      Entry(RT_DIALOG, IDD_FIND, FindTemplate()),
      Entry(RT_DIALOG, IDD_BOOKMARKS, BookmarksTemplate()),
      Entry(RT_MENU, IDM_VIEW, ViewMenuTemplate()),
      Entry(RT_ACCELTABLE, ID_VIEW_ACCELS, ViewAcceleratorTable()),
      Entry(RT_DIALOG, IDD_CHARSET, CharsetTemplate()),
      Entry(RT_DIALOG, IDD_BYTECLASSES, ByteClassesTemplate()),
      Entry(RT_DIALOG, IDD_COMPARECOLOR, CompareColorTemplate()),
  };
  for (const HelpText& text : HelpTexts()) {
    table.push_back(Entry(RT_HELPTEXT, text.id,
                          {reinterpret_cast<const BYTE*>(text.bytes.data()), text.bytes.size()}));
  }
  return table;
}

const std::vector<RESOURCEENTRY>& Table() {
  // Built on the first call and never resized after that, so the data pointer handed to the
  // platform stays good.
  static const std::vector<RESOURCEENTRY> table = BuildTable();
  return table;
}

}  // namespace

void InstallModuleResources() { PlatformSetModuleResources(Table().data(), static_cast<ULONG>(Table().size())); }

std::span<const RESOURCEENTRY> ModuleResources() { return Table(); }
