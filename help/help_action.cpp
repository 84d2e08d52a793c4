/*
 * Turns the messages of the help client window into calls that show, scroll, choose or close help.
 * Creation stores the font sizes and colours in helpState, and the geometry code reads the sizes
 * from there, so it has to come before any layout. Keys and buttons then branch on
 * helpState.currentHelpId, since the index responds differently from a text.
 */
#include "help/help_action.h"

#include "help/help_paint.h"
#include "help/help_window.h"
#include "help/help_window_state.h"
#include "resources/iddef.h"

namespace {

// The sizes are cached because later layout works from helpState and not from the font. The
// presentation space is only borrowed, so it must be released before returning.
void TakeMetricsAndColors(HWND hwnd) {
  const HPS hps = WinGetPS(hwnd);
  FONTMETRICS metrics{};
  GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  helpState.helpCharWidth = static_cast<SHORT>(metrics.lAveCharWidth);
  helpState.helpLineHeight = static_cast<SHORT>(metrics.lMaxBaselineExt);
  helpState.helpDescender = static_cast<SHORT>(metrics.lMaxDescender);
  helpState.helpTextColor = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPTEXT, 0);
  helpState.helpBackColor = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPBACKGROUND, 0);
  WinReleasePS(hps);
}

void GeneralHelpUnlessShown() {
  if (helpState.currentHelpId != ID_HELP_GENERAL) ShowHelp(ID_HELP_GENERAL);
}

// The cursor and page keys scroll the text as its scroll bar does: by a
// line, by a page, to the top and to the end.  The index's list takes
// these keys itself.
bool ScrollForKey(USHORT vk) {
  // False hands the key back to OnKey, whose own switch has no case for the cursor and page keys,
  // so nothing scrolls.
  if (helpState.currentHelpId == ID_HELP_INDEX) return false;
  switch (vk) {
    case VK_UP: ScrollHelpText(SB_LINEUP, 0); return true;
    case VK_DOWN: ScrollHelpText(SB_LINEDOWN, 0); return true;
    case VK_PAGEUP: ScrollHelpText(SB_PAGEUP, 0); return true;
    case VK_PAGEDOWN: ScrollHelpText(SB_PAGEDOWN, 0); return true;
    case VK_HOME: ScrollHelpText(SB_SLIDERPOSITION, 0); return true;
    case VK_END: ScrollHelpText(SB_SLIDERPOSITION, helpState.maxTopLine); return true;
    default: return false;
  }
}

void OnKey(USHORT flags, USHORT vk) {
  // Releases are dropped so that one press acts once, and vk means something only when
  // KC_VIRTUALKEY is set. Shift+F1, for example, ends here.
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY) || (flags & (KC_SHIFT | KC_CTRL | KC_ALT))) return;
  if (ScrollForKey(vk)) return;
  switch (vk) {
    case VK_ESC: CloseHelp(); break;
    case VK_ENTER:
      if (helpState.currentHelpId == ID_HELP_INDEX) ChooseIndexEntry();
      break;
    case VK_F1: GeneralHelpUnlessShown(); break;
    case VK_F5: ShowHelp(ID_HELP_INDEX); break;
    case VK_F9: ShowHelp(ID_HELP_KEYS); break;
    default: break;
  }
}

void OnCommand(USHORT id) {
  switch (id) {
    case ID_HELPWIN_CANCEL: CloseHelp(); break;
    case ID_HELPWIN_HELP: ShowHelp(ID_HELP_GENERAL); break;
    case ID_HELPWIN_INDEXBTN:
      // The button has two jobs: it opens the index, and while the index is shown it chooses an
      // entry from it.
      if (helpState.currentHelpId == ID_HELP_INDEX) {
        ChooseIndexEntry();
      } else {
        ShowHelp(ID_HELP_INDEX);
      }
      break;
    case ID_HELPWIN_KEYS: ShowHelp(ID_HELP_KEYS); break;
    default: break;
  }
}

}  // namespace

MRESULT HELP_ACTION(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: TakeMetricsAndColors(hwnd); return nullptr;
    case WM_SIZE: LayOutHelpControls(); return nullptr;
    case WM_COMMAND: OnCommand(SHORT1FROMMP(mp1)); return nullptr;
    case WM_HELP: GeneralHelpUnlessShown(); return nullptr;
    case WM_PAINT: PaintHelpText(hwnd); return nullptr;
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == ID_HELPWIN_INDEX && SHORT2FROMMP(mp1) == LN_ENTER) ChooseIndexEntry();
      return nullptr;
    // mp2 carries the slider position in its low word and the scroll command in its high word, the
    // reverse of ScrollHelpText's parameter order.
    case WM_VSCROLL: ScrollHelpText(SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2))); return nullptr;
    case WM_CHAR: OnKey(SHORT1FROMMP(mp1), SHORT2FROMMP(mp2)); return nullptr;
    case WM_CLOSE:
      // The host's close button and Alt+F4 close the help window, not the
      // program.
      CloseHelp();
      return nullptr;
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
