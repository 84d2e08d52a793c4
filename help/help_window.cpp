/*
 * Builds, fills, reuses and destroys the help window, whose handles and text live in the shared
 * helpState. ShowHelp is the centre: it builds the window when there is none, reads the text,
 * records its id and sets the controls to match. Choosing an index entry comes back to it with the
 * id stored in the list item. When the frame or the text cannot be had, it goes through CloseHelp,
 * so the next request starts from a closed window.
 */
#include "help/help_window.h"

#include <algorithm>
#include <cstring>

#include "help/help_action.h"
#include "help/help_geometry.h"
#include "help/help_index.h"
#include "help/help_paint.h"
#include "help/help_text.h"
#include "help/help_window_state.h"
#include "resources/iddef.h"
#include "support/shell_handles.h"

namespace {

constexpr ULONG kHelpFrameFlags = FCF_TITLEBAR | FCF_SIZEBORDER;
constexpr int kButtons = 4;
constexpr USHORT kFirstButtonId = ID_HELPWIN_CANCEL;

SHORT Short(LONG v) { return static_cast<SHORT>(v); }

LONG LongestCaption() {
  size_t longest = 0;
  for (const char* caption : helpState.buttonText) longest = std::max(longest, std::strlen(caption));
  return static_cast<LONG>(longest);
}

void Place(HWND hwnd, const RECTL& r, USHORT flags) {
  WinSetWindowPos(hwnd, NULLHANDLE, Short(r.xLeft), Short(r.yBottom), Short(r.xRight - r.xLeft),
                  Short(r.yTop - r.yBottom), flags);
}

void ShowOrHide(HWND hwnd, bool shown) { WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, shown ? SWP_SHOW : SWP_HIDE); }

HWND CreateControl(PCSZ windowClass, PCSZ text, ULONG style, const RECTL& r, USHORT id) {
  return WinCreateWindow(helpState.hwndHelpClient, windowClass, text, style, Short(r.xLeft), Short(r.yBottom),
                         Short(r.xRight - r.xLeft), Short(r.yTop - r.yBottom), helpState.hwndHelpClient, HWND_BOTTOM,
                         id, nullptr, nullptr);
}

void PlaceFrame() {
  RECTL desktop{};
  WinQueryWindowRect(HWND_DESKTOP, &desktop);
  const HelpPlacement p = HelpFramePlacement(desktop);
  WinSetWindowPos(helpState.hwndHelpFrame, HWND_TOP, Short(p.x), Short(p.y), Short(p.cx), Short(p.cy),
                  SWP_SIZE | SWP_MOVE);
}

void CreateControls() {
  const HelpMetrics m = CurrentHelpMetrics();
  const RECTL client = HelpClientRect();
  helpState.hwndHelpScroll =
      CreateControl(WC_SCROLLBAR, "", SBS_VERT, HelpScrollBarRect(client, m), ID_HELPWIN_VSCROLL);
  // String ids and button ids run in step with i, so both sets must stay consecutive. All captions
  // are loaded before the first button is made, because each placement takes the longest of the
  // four.
  for (int i = 0; i < kButtons; ++i) {
    WinLoadString(shell.hab, 0, static_cast<USHORT>(IDS_ESC_CANCEL + i), sizeof helpState.buttonText[i],
                  helpState.buttonText[i]);
  }
  WinLoadString(shell.hab, 0, IDS_ENTER, sizeof helpState.enterText, helpState.enterText);
  const LONG longest = LongestCaption();
  for (int i = 0; i < kButtons; ++i) {
    const HelpPlacement b = HelpButtonPlacement(i, longest, m);
    helpState.hwndHelpButton[i] =
        CreateControl(WC_BUTTON, helpState.buttonText[i], WS_VISIBLE | BS_PUSHBUTTON,
                      {b.x, b.y, b.x + b.cx, b.y + b.cy}, static_cast<USHORT>(kFirstButtonId + i));
  }
  helpState.hwndHelpList = CreateControl(WC_LISTBOX, "", 0, HelpIndexListRect(client, m), ID_HELPWIN_INDEX);
}

// The controls that go with the text shown.
void SetControlsFor(USHORT helpId) {
  // Each control is set both ways, since the window is reused from text to text and would
  // otherwise keep the state the previous one left.
  const bool index = helpId == ID_HELP_INDEX;
  ShowOrHide(helpState.hwndHelpScroll, !index);
  ShowOrHide(helpState.hwndHelpList, index);
  ShowOrHide(helpState.hwndHelpButton[1], helpId != ID_HELP_GENERAL);
  WinSetWindowText(helpState.hwndHelpButton[2], index ? helpState.enterText : helpState.buttonText[2]);
  ShowOrHide(helpState.hwndHelpButton[3], helpId != ID_HELP_KEYS);
}

void DestroyIfAny(HWND& hwnd) {
  if (hwnd != NULLHANDLE) WinDestroyWindow(hwnd);
  hwnd = NULLHANDLE;
}

}  // namespace

BOOL RegisterHelpClass(HAB hab) {
  // CS_SIZEREDRAW has the whole client repainted on a size change, which the text needs because
  // its lines break at the new width.
  return WinRegisterClass(hab, kHelpClass, HELP_ACTION, CS_MOVENOTIFY | CS_SIZEREDRAW, 0);
}

void CreateHelpWindow() {
  char title[40] = {};
  WinLoadString(shell.hab, 0, IDS_HELP_TITLE, sizeof title, title);
  ULONG flags = kHelpFrameFlags;
  helpState.hwndHelpFrame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kHelpClass, title, 0, 0, ID_MAINWINDOW, &helpState.hwndHelpClient);
  if (helpState.hwndHelpFrame == NULLHANDLE) return;
  // The frame is placed, given its controls and filled while still hidden; showing it last keeps
  // the half-built window off the screen.
  PlaceFrame();
  CreateControls();
  FillHelpIndex();
  WinSetWindowPos(helpState.hwndHelpFrame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER);
}

void CloseHelp() {
  if (helpState.hwndHelpFrame != NULLHANDLE) {
    // The controls go before the frame, because destroying the frame destroys its descendants too
    // and would leave these handles stale.
    for (HWND& button : helpState.hwndHelpButton) DestroyIfAny(button);
    DestroyIfAny(helpState.hwndHelpList);
    DestroyIfAny(helpState.hwndHelpScroll);
    DestroyIfAny(helpState.hwndHelpFrame);
    helpState.hwndHelpClient = NULLHANDLE;
  }
  DropHelpText();
  helpState.currentHelpId = 0;
}

USHORT ShowHelp(SHORT helpId) {
  // With nothing shown currentHelpId is 0, so a request for id 0 ends here as well.
  if (static_cast<USHORT>(helpId) == helpState.currentHelpId) return helpState.currentHelpId;
  const bool existed = helpState.hwndHelpFrame != NULLHANDLE;
  if (!existed) CreateHelpWindow();
  DropHelpText();
  const USHORT id = helpId == -1 ? ID_HELP_GENERAL : static_cast<USHORT>(helpId);
  if (helpState.hwndHelpFrame == NULLHANDLE || !ReadHelpText(id)) {
    CloseHelp();
    // Once CloseHelp has destroyed the window, hwndHelpClient is NULLHANDLE and the message box
    // has no owner.
    return ReportMissingHelp(helpState.hwndHelpClient);
  }
  helpState.topLine = 0;
  if (existed) {
    RECTL all = HelpClientRect();
    WinInvalidateRect(helpState.hwndHelpClient, &all, TRUE);
  }
  WinSetFocus(HWND_DESKTOP, helpState.hwndHelpClient);
  helpState.currentHelpId = id;
  if (id == ID_HELP_INDEX) WinSetFocus(HWND_DESKTOP, helpState.hwndHelpList);
  SetControlsFor(id);
  return TRUE;
}

void ChooseIndexEntry() {
  const SHORT item = SHORT1FROMMR(WinSendMsg(helpState.hwndHelpList, LM_QUERYSELECTION, MPFROMSHORT(0), nullptr));
  if (item == LIT_NONE) return;
  const MRESULT handle =
      WinSendMsg(helpState.hwndHelpList, LM_QUERYITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(item)), nullptr);
  ShowHelp(static_cast<SHORT>(LONGFROMMR(handle)));
}

void LayOutHelpControls() {
  // The scroll bar is the first control made, so a layout request that comes before it, such as
  // one caused by placing the new frame, is ignored.
  if (helpState.hwndHelpScroll == NULLHANDLE) return;
  const HelpMetrics m = CurrentHelpMetrics();
  const RECTL client = HelpClientRect();
  Place(helpState.hwndHelpScroll, HelpScrollBarRect(client, m), SWP_SIZE | SWP_MOVE);
  Place(helpState.hwndHelpList, HelpIndexListRect(client, m), SWP_SIZE | SWP_MOVE);
  const LONG longest = LongestCaption();
  for (int i = 0; i < kButtons; ++i) {
    const HelpPlacement b = HelpButtonPlacement(i, longest, m);
    // Only the position is applied: a button's size follows from the captions and metrics, not
    // from the client, so the zero width and height are ignored.
    WinSetWindowPos(helpState.hwndHelpButton[i], NULLHANDLE, Short(b.x), Short(b.y), 0, 0, SWP_MOVE);
  }
}
