// Message boxes (WinMessageBox, in message_box.cpp): a dialog-bordered frame
// whose client (class kMessageBoxClientClass) shows the icon and the wrapped
// text above a centred row of push buttons, run in the modal loop.
//
// What a box shows for its style bits (message_box_layout.cpp) is plain
// data, decided before any window exists: its buttons (captions and the MBID_
// each answers), which one is the default, what Esc answers, and its icon.
// The icons (message_box_icon.cpp) are drawn from plain shapes: a red stop
// disc with a white cross for MB_ICONHAND, and discs with "?", "!" or "i" for
// the question, exclamation and asterisk icons.
#pragma once

#include <string>
#include <vector>

#include "pm/win.h"

namespace win {

inline constexpr const char* kMessageBoxClientClass = "PM_MessageBoxClient";

MRESULT MessageBoxClientWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

enum class MessageBoxIcon { None, Hand, Question, Exclamation, Asterisk };

struct MessageBoxButton {
  std::string caption;  // with "~" before its mnemonic letter
  USHORT result = 0;    // the MBID_ value
};

struct MessageBoxChoice {
  std::vector<MessageBoxButton> buttons;
  size_t defaultButton = 0;       // index into buttons
  USHORT escapeResult = 0;        // 0 when Esc answers nothing
  MessageBoxIcon icon = MessageBoxIcon::None;
  bool systemModal = false;
};

MessageBoxChoice ChooseMessageBox(USHORT flStyle);

// The icon's side in pixels (SV_CXICON, 32 when the system has none).
LONG MessageBoxIconSize();

// Draws the icon into the square whose bottom-left corner is (x, y).
void DrawMessageBoxIcon(HPS hps, MessageBoxIcon icon, LONG x, LONG y, COLOR background);

}  // namespace win
