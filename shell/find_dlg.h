// The Find dialog (1820): the pattern, Text, Hex bytes or a Value of a
// size, Match case, and Forward or Backward, filled from the last choices (editState.find).
// Enter checks the pattern: a good one becomes the new choices and ends
// the dialog with TRUE; a bad one keeps it open with a message that says
// what is wrong.
#pragma once

#include "engine/search_pattern.h"
#include "pm/win.h"
#include "shell/edit_state.h"

MRESULT FIND_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The pattern the choices ask for, or the reason there is none.
ParsedPattern PatternOf(const FindChoices& choices);
// How the pattern is named in the progress and the messages: text in
// quotes, hex bytes as typed.
std::string ShownPattern(const FindChoices& choices);
