// WinLoadDlg, WinProcessDlg, WinDlgBox and WinDismissDlg: a dialog from its
// template, its modal loop and its result.
#include <algorithm>

#include "platform/gpi/text_engine.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/frame.h"
#include "platform/win/dialogs/dialogs.h"
#include "platform/win/host_windows.h"
#include "platform/win/modal/modal_loop.h"
#include "platform/win/resources/resources.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

// A pixel value as WinCreateWindow takes it; templates may hold any 16-bit
// values, and their pixels need not fit.
SHORT Clamp(LONG value) { return static_cast<SHORT>(std::clamp<LONG>(value, -32768, 32767)); }

// Where the frame goes on the screen: the template's position in dialog
// units from the owner's lower-left corner (the screen's with
// FS_SCREENALIGN or without an owner), kept on the screen.
RECTL FramePlace(const DialogItemTemplate& frame, HWND owner, const DialogUnits& units) {
  const LONG cx = std::clamp<LONG>(units.X(frame.cx), 1, 32767);
  const LONG cy = std::clamp<LONG>(units.Y(frame.cy), 1, 32767);
  POINTL origin{0, 0};
  if ((frame.style & FS_SCREENALIGN) == 0 && FindWindow(owner) != nullptr) {
    WinMapWindowPoints(owner, HWND_DESKTOP, &origin, 1);
  }
  const POINTL at = KeepOnScreen(origin.x + units.X(frame.x), origin.y + units.Y(frame.y), cx, cy);
  return {at.x, at.y, at.x + cx, at.y + cy};
}

// The frame, hidden, with the dialog record attached; NULLHANDLE when it
// cannot be made.
HWND CreateDialogFrame(const DialogItemTemplate& frame, HWND owner, const DialogUnits& units) {
  const RECTL place = FramePlace(frame, owner, units);
  const HWND hwnd =
      WinCreateWindow(HWND_DESKTOP, WC_FRAME, frame.text.c_str(), (frame.style & ~WS_VISIBLE) | WS_CLIPCHILDREN,
                      Clamp(place.xLeft), Clamp(place.yBottom), Clamp(place.xRight - place.xLeft),
                      Clamp(place.yTop - place.yBottom),
                      owner, HWND_TOP, frame.id, nullptr, nullptr);
  if (hwnd == NULLHANDLE) return NULLHANDLE;
  if (controls::FrameState* state = controls::FrameStateOf(hwnd)) state->createFlags = frame.createFlags;
  DialogState* dialog = AttachState<DialogState>(hwnd);
  if (dialog == nullptr) {
    WinDestroyWindow(hwnd);
    return NULLHANDLE;
  }
  dialog->owner = owner;
  MakeHostTransient(hwnd, owner);
  return hwnd;
}

// The controls in template order, each below the ones before it, so the
// frame's children run in tab order.
bool CreateControls(HWND frame, const DialogTemplate& dialog, const DialogUnits& units) {
  for (const DialogItemTemplate& item : dialog.controls) {
    const HWND control = WinCreateWindow(
        frame, item.WindowClass(), item.text.c_str(), item.style, Clamp(units.X(item.x)), Clamp(units.Y(item.y)),
        Clamp(std::max<LONG>(units.X(item.cx), 0)), Clamp(std::max<LONG>(units.Y(item.cy), 0)), frame,
        HWND_BOTTOM, item.id, nullptr, nullptr);
    if (control == NULLHANDLE) return false;
  }
  return true;
}

HWND FirstTabStop(HWND dialog) {
  for (HWND c = WinQueryWindow(dialog, QW_TOP, FALSE); c != NULLHANDLE; c = WinQueryWindow(c, QW_NEXT, FALSE)) {
    if ((WinQueryWindowULong(c, QWL_STYLE) & WS_TABSTOP) != 0 && TakesFocus(c)) return c;
  }
  return NULLHANDLE;
}

// Shown in front and active; its host window, raised once it is mapped,
// takes the keyboard (the focus was given while it was still hidden).
void ShowDialog(HWND dialog) {
  WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
  if (display::HostWindow* host = HostWindowOf(dialog); host != nullptr && WinIsWindowVisible(dialog)) host->Raise();
}

bool Running() { return Initialized() && controls::AnchorBlock() != NULLHANDLE; }

}  // namespace

DialogUnits SystemDialogUnits() {
  FONTMETRICS metrics{};
  gpi::SystemFontMetrics(metrics);
  DialogUnits units;
  if (metrics.lAveCharWidth > 0) units.charWidth = metrics.lAveCharWidth;
  if (metrics.lMaxBaselineExt > 0) units.charHeight = metrics.lMaxBaselineExt;
  return units;
}

DialogState* DialogOf(HWND hwnd) { return StateOf<DialogState>(hwnd); }

bool TakesFocus(HWND control) {
  const Window* w = FindWindow(control);
  if (w == nullptr || w->cls == nullptr || w->cls->name == ClassKey(WC_STATIC)) return false;
  // Its own style: the dialog itself is still hidden at WM_INITDLG.
  return w->Visible() && !w->Disabled();
}

}  // namespace win

HWND WinLoadDlg(HWND, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg, PVOID pCreateParams) {
  using namespace win;
  if (!Running()) return NULLHANDLE;
  const auto bytes = LoadResourceBytes(hmod, RT_DIALOG, idDlg);
  if (!bytes) return NULLHANDLE;
  const auto dialog = ParseDialogTemplate(bytes->data(), bytes->size());
  if (!dialog) return NULLHANDLE;
  const HWND owner = hwndOwner == HWND_DESKTOP ? NULLHANDLE : hwndOwner;

  const DialogUnits units = SystemDialogUnits();
  const HWND frame = CreateDialogFrame(dialog->frame, owner, units);
  if (frame == NULLHANDLE) return NULLHANDLE;
  if (!CreateControls(frame, *dialog, units)) {
    WinDestroyWindow(frame);
    return NULLHANDLE;
  }
  // From here on the dialog procedure sees the frame's messages.
  Window* w = FindWindow(frame);
  DialogState* state = DialogOf(frame);
  state->frameProc = w->proc;
  w->proc = pfnDlgProc != nullptr ? pfnDlgProc : WinDefDlgProc;

  const HWND first = FirstTabStop(frame);
  const bool focusSet = WinSendMsg(frame, WM_INITDLG, MPFROMHWND(first), pCreateParams) != nullptr;
  if (!WinIsWindow(controls::AnchorBlock(), frame)) return NULLHANDLE;
  if (!focusSet) {
    // Looked for again: the procedure may have disabled or hidden controls.
    const HWND stop = FirstTabStop(frame);
    if (stop != NULLHANDLE) {
      FocusDialogControl(stop);
    } else {
      WinSetFocus(HWND_DESKTOP, frame);
    }
  }
  if ((dialog->frame.style & WS_VISIBLE) != 0 && !DialogOf(frame)->dismissed) ShowDialog(frame);
  return frame;
}

USHORT WinProcessDlg(HWND hwndDlg) {
  using namespace win;
  DialogState* state = DialogOf(hwndDlg);
  if (state == nullptr) return DID_ERROR;
  {
    DisabledWindows disabled(state->owner, false, hwndDlg);
    if (!state->dismissed && !WinIsWindowVisible(hwndDlg)) ShowDialog(hwndDlg);
    // The record goes with the frame: a dialog destroyed from outside ends
    // the loop with DID_ERROR.
    RunModalLoop(
        controls::AnchorBlock(),
        [hwndDlg] {
          const DialogState* shown = DialogOf(hwndDlg);
          return shown == nullptr || shown->dismissed;
        },
        nullptr);
  }
  state = DialogOf(hwndDlg);
  if (state == nullptr || !state->dismissed) return DID_ERROR;
  return state->result;
}

USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg,
                 PVOID pCreateParams) {
  const HWND previousFocus = WinQueryFocus(HWND_DESKTOP, FALSE);
  const HWND dialog = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
  if (dialog == NULLHANDLE) return DID_ERROR;
  const USHORT result = WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  if (previousFocus != NULLHANDLE && WinIsWindow(controls::AnchorBlock(), previousFocus) &&
      WinIsWindowEnabled(previousFocus)) {
    WinSetFocus(HWND_DESKTOP, previousFocus);
  }
  return result;
}

// The dialog is hidden; its loop ends with the result.
BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult) {
  win::DialogState* state = win::DialogOf(hwndDlg);
  if (state == nullptr) return FALSE;
  state->dismissed = true;
  state->result = usResult;
  WinShowWindow(hwndDlg, FALSE);
  return TRUE;
}
