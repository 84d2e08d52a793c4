// What the control window procedures share: the anchor block of the window
// system, the state record of each control, the window-tree queries, and
// the unpacking of mouse and keyboard message parameters.
#pragma once

#include <string>
#include <vector>

#include "platform/win/window_state.h"
#include "platform/win/window_system.h"
#include "platform/win/window_tree.h"
#include "pm/win.h"

namespace controls {

// The anchor block of the window system; NULLHANDLE outside WinInitialize
// and WinTerminate.
inline HAB AnchorBlock() { return win::System().hab; }

// Every control keeps its state in one record owned by its window
// (window_state.h).
using win::AttachState;
using win::DetachState;
using win::StateOf;

using win::OwnerOf;
using win::TopLevelOf;

// The pointer position of a mouse message (window coordinates).
inline POINTL MousePoint(MPARAM mp1) {
  return {static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
}

// The parts of a WM_CHAR message.
struct KeyStroke {
  USHORT flags = 0;
  USHORT character = 0;
  USHORT virtualKey = 0;

  bool Up() const { return (flags & KC_KEYUP) != 0; }
  bool Virtual() const { return (flags & KC_VIRTUALKEY) != 0; }
  bool IsVirtualKey(USHORT vk) const { return Virtual() && virtualKey == vk; }
  bool Char() const { return (flags & KC_CHAR) != 0; }
  USHORT Modifiers() const { return flags & (KC_SHIFT | KC_CTRL | KC_ALT); }
};

inline KeyStroke KeyFromMessage(MPARAM mp1, MPARAM mp2) {
  return {SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
}

// The window id and style from the window words.
inline USHORT WindowId(HWND hwnd) { return WinQueryWindowUShort(hwnd, QWS_ID); }
inline ULONG WindowStyle(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

// Sends WM_CONTROL (mp1 = MPFROM2SHORT(id, code), mp2 = the control) to the
// control's owner; false when the control is no longer a window afterwards
// (the owner destroyed it on hearing the notification).
bool NotifyOwner(HWND control, USHORT code);

// The siblings of a control that form its group, in QW_NEXT order (a
// dialog's template order): from the nearest one at or before it that has
// WS_GROUP (the first sibling when none has) up to the next one that has
// WS_GROUP.
std::vector<HWND> ControlGroup(HWND control);

// The whole window text of a control.
std::string WindowTextOf(HWND hwnd);

}  // namespace controls
