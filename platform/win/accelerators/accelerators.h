// Accelerators: keyboard translation before dispatch: the accelerator table of the active
// frame, then the system keys (F1 for help, F10 and Alt for the action bar,
// Alt+F4 to close).  The message loop calls TranslateAccelerator for every
// WM_CHAR it takes from the queue; when it returns true the message has
// been turned into another one (WM_COMMAND, WM_HELP, ...) or, when it is
// still WM_CHAR, consumed.
//
// An accelerator becomes WM_COMMAND (mp1 = the command, mp2 =
// MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE)) for the active frame's client.
// F1 becomes WM_HELP for the focus window, which passes it up its chain.
// F10, Alt pressed and released alone, or Alt with an action-bar mnemonic
// enter the active frame's action bar; Alt+F4 becomes WM_CLOSE for the
// active frame.  While the action bar is in menu mode nothing is
// translated: the keys go to the menu.
//
// The table itself is the frame's (FrameState), read from an RT_ACCELTABLE
// resource by ParseAccelTable when the standard window is made.
#pragma once

#include <optional>
#include <vector>

#include "platform/win/controls/control_support.h"
#include "pm/templates.h"
#include "pm/win.h"

namespace win {

bool TranslateAccelerator(HAB hab, QMSG& msg);

// The entries of a table in the layout of pm/templates.h; nothing when the
// bytes are too short for the count they give.
std::optional<std::vector<ACCEL>> ParseAccelTable(const BYTE* data, size_t size);

// The command of the first entry that the key-down matches, or nothing.
// AF_CHAR entries match the character case-insensitively, AF_VIRTUALKEY
// entries the virtual key; AF_SHIFT, AF_CONTROL and AF_ALT must match the
// modifiers held exactly.
std::optional<USHORT> MatchAccelerator(const std::vector<ACCEL>& table, const controls::KeyStroke& key);

}  // namespace win
