// The dialog manager: dialogs built from RT_DIALOG templates (layout in
// pm/templates.h) and run modally.
//
// WinLoadDlg reads the template, creates the frame (hidden, with the
// template's FS_ styles, FCF_ flags and title, placed in dialog units
// relative to the owner's lower-left corner, or the screen's with
// FS_SCREENALIGN, and kept on the screen), creates the controls in template
// order as children of the frame, owned by it, subclasses the frame with the
// dialog procedure and sends it WM_INITDLG (mp1: the control that would get
// the focus, mp2: pCreateParams).  When the procedure answers FALSE the
// focus goes to the first WS_TABSTOP control; TRUE means it set the focus
// itself.  WinProcessDlg shows the dialog over its owner, as a dialog of the
// owner's host window, and runs the modal loop with the owner chain disabled
// until WinDismissDlg; WinDlgBox is both and destroys the dialog.
//
// WinDefDlgProc is the default: the dialog keys (dialog_keys.cpp) for
// WM_CHAR that the focus control left unhandled (controls pass it to their
// owner, the dialog), WM_COMMAND dismisses the dialog with the command's id,
// WM_CLOSE becomes WM_COMMAND DID_CANCEL, WM_INITDLG answers FALSE, and
// everything else goes to the frame's own procedure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/templates.h"
#include "pm/win.h"

namespace win {

// One item of a dialog template (the frame or a control).
struct DialogItemTemplate {
  USHORT idClass = 0;     // the low word of a WC_ class, or DLGT_CLASSNAME
  std::string className;  // with DLGT_CLASSNAME

  // The class as WinCreateWindow takes it (valid while the item lives).
  PCSZ WindowClass() const {
    return idClass != DLGT_CLASSNAME ? reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0000} | idClass) : className.c_str();
  }
  ULONG style = 0;
  ULONG createFlags = 0;
  SHORT x = 0;
  SHORT y = 0;
  SHORT cx = 0;
  SHORT cy = 0;
  USHORT id = 0;
  std::string text;
};

struct DialogTemplate {
  DialogItemTemplate frame;
  std::vector<DialogItemTemplate> controls;  // in template order
};

// The template in the bytes; nothing when they do not hold a whole one (a
// size, count or text cut short, a frame whose count of children is not
// that of the controls, a control with children of its own).
std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* data, size_t size);

// Dialog units to pixels: x units are a quarter of the system font's
// average character width, y units an eighth of its character height.
struct DialogUnits {
  LONG charWidth = 8;
  LONG charHeight = 16;
  LONG X(LONG units) const { return units * charWidth / 4; }
  LONG Y(LONG units) const { return units * charHeight / 8; }
};
DialogUnits SystemDialogUnits();

// The dialog manager's record of a dialog, attached to its frame.
struct DialogState {
  PFNWP frameProc = nullptr;  // the frame's procedure, behind the dialog procedure
  HWND owner = NULLHANDLE;
  bool dismissed = false;
  USHORT result = DID_ERROR;
};

// The dialog record of hwnd, or null when hwnd is no dialog.
DialogState* DialogOf(HWND hwnd);

// Whether a control can take the focus: WS_VISIBLE, enabled, not a static
// text.
bool TakesFocus(HWND control);

// Gives the focus to a control as the dialog manager does when it moves
// the focus itself (the first tab stop, Tab and Shift+Tab, a mnemonic): an
// entry field then has its whole text selected, so typing replaces it.
void FocusDialogControl(HWND control);

// The dialog keys for a key stroke that reached the dialog (WM_CHAR mp1,
// mp2): true when one of them handled it.
bool HandleDialogKey(HWND dialog, MPARAM mp1, MPARAM mp2);

}  // namespace win
