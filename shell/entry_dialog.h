// What the Go to Offset and Find dialogs do alike: one entry field whose
// text is checked when OK is pressed; a refusal keeps the dialog open with
// its reason, and an accepted entry dismisses it with TRUE.
#pragma once

#include "pm/win.h"

// The dialog procedure of such a dialog: `init` at WM_INITDLG, `accept`
// at OK (it refuses or dismisses), Cancel dismisses with FALSE, F1 shows
// help text `helpId`.
MRESULT EntryDialogProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, void (*init)(HWND), void (*accept)(HWND),
                        SHORT helpId);

// A refused entry: a box with the reason, titled as the dialog, and the
// focus back in the field `fieldId`.
void RefuseEntry(HWND hwnd, const char* reason, const char* title, USHORT fieldId);
