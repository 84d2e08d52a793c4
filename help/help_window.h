// The help window: one top-level frame of class "Help" beside the main
// window, not modal and without an owner, showing one help text or the
// index at a time.  It is built on the first request and destroyed when
// the user closes it.
#pragma once

#include "pm/os2.h"

// The one entry to the help window: shows text helpId (-1 = the general
// help, 43).  Nothing happens when that text is shown already.  When the
// text cannot be read the window closes and "Can't get resources" is shown;
// the message box's result is returned then.
USHORT ShowHelp(SHORT helpId);

// Destroys the help window, if any, and drops its text.
void CloseHelp();

// Builds the help window in the lower right corner and fills its index.
void CreateHelpWindow();

// Shows the text of the index entry selected in the list, if any.
void ChooseIndexEntry();

// Moves and sizes the controls to the client's size (WM_SIZE).
void LayOutHelpControls();

// Registers the class "Help" with HELP_ACTION (at start-up).
BOOL RegisterHelpClass(HAB hab);
