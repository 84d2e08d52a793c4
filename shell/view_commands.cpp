/*
 * Puts the View pull-down and its keys on the main frame, decides which command ids belong to it,
 * carries them out and sets its items' marks. Nothing is stored here: commands change
 * byteClassPrefs, the inspector's state or the comparison, and InitViewMenu reads those back when
 * the menu opens. Changes to the byte classes are saved and repainted here, while the other
 * commands are handed on whole.
 */
#include "shell/view_commands.h"

#include "engine/file_window.h"
#include "pm/win.h"
#include "resources/charset_ids.h"
#include "resources/compare_ids.h"
#include "resources/edit_ids.h"
#include "resources/view_ids.h"
#include "prefs/byte_class_prefs.h"
#include "shell/added_menus.h"
#include "shell/byte_class_dlg.h"
#include "shell/charset_dlg.h"
#include "shell/compare_runner.h"
#include "shell/compare_state.h"
#include "shell/comparison.h"
#include "shell/inspector_pane.h"
#include "shell/inspector_state.h"
#include "support/shell_handles.h"

namespace {

void ColourByByteClass(bool on) {
  byteClassPrefs.on = on;
  SaveByteClassPrefs(shell.hab);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
}

void ChooseClassColours() {
  ByteClassPrefs chosen = byteClassPrefs;
  if (!ChooseByteClassColors(shell.hwndClient, chosen)) return;
  // Only the colours come back from the edited copy, so the on/off switch stays as it is; a
  // refused dialog has already returned with nothing changed.
  byteClassPrefs.colors = chosen.colors;
  SaveByteClassPrefs(shell.hab);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
}

}  // namespace

void AddViewFeatures(HAB hab, HWND frame) {
  InsertPulldown(frame, IDM_VIEW, IDM_EDIT, "~View");
  AddAcceleratorEntries(hab, frame, ID_VIEW_ACCELS);
}

bool IsViewCommand(USHORT command) {
  // Each range relies on its ids being consecutive: an id inside one but without a case in
  // RunViewCommand is claimed and then does nothing.
  return (command >= IDM_INSPECTOR && command <= IDM_BIGENDIAN) ||
         (command >= IDM_CHARSET && command <= IDM_BYTECLASSCOLORS) || (command >= IDM_COMPARE && command <= IDM_COMPARECOLOR);
}

void RunViewCommand(USHORT command) {
  switch (command) {
    case IDM_CHARSET: WinDlgBox(HWND_DESKTOP, shell.hwndClient, CHARSET_DLG, 0, IDD_CHARSET, nullptr); break;
    // Toggles start from the stored setting, not the menu's check mark, which is only refreshed by
    // InitViewMenu.
    case IDM_BYTECLASSES: ColourByByteClass(!byteClassPrefs.on); break;
    case IDM_BYTECLASSCOLORS: ChooseClassColours(); break;
    case IDM_INSPECTOR: ShowInspector(!inspectorState.prefs.inspectorShown); break;
    case IDM_LITTLEENDIAN: SetInspectorOrder(ByteOrder::Little); break;
    case IDM_BIGENDIAN: SetInspectorOrder(ByteOrder::Big); break;
    case IDM_COMPARE: AskForComparedFile(shell.hwndClient); break;
    case IDM_ENDCOMPARE: EndComparison(); break;
    case IDM_NEXTDIFF: StartDifferenceMove(shell.hwndClient, false); break;
    // true moves backwards, to the previous difference.
    case IDM_PREVDIFF: StartDifferenceMove(shell.hwndClient, true); break;
    case IDM_COMPARECOLOR: ChooseComparisonColor(shell.hwndClient); break;
    default: break;
  }
}

void InitViewMenu(HWND frame) {
  const ViewPrefs& prefs = inspectorState.prefs;
  SetItemAttribute(frame, IDM_INSPECTOR, MIA_CHECKED, prefs.inspectorShown);
  // Both marks come from one flag, so exactly one byte order is checked.
  SetItemAttribute(frame, IDM_LITTLEENDIAN, MIA_CHECKED, !prefs.bigEndian);
  SetItemAttribute(frame, IDM_BIGENDIAN, MIA_CHECKED, prefs.bigEndian);
  for (const USHORT item : {IDM_NEXTDIFF, IDM_PREVDIFF, IDM_ENDCOMPARE}) SetItemAttribute(frame, item, MIA_DISABLED, !Comparing());
  SetItemAttribute(frame, IDM_COMPARE, MIA_DISABLED, !IsFileOpen());
  SetItemAttribute(frame, IDM_BYTECLASSES, MIA_CHECKED, byteClassPrefs.on);
}
