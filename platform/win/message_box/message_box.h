// Message boxes (WinMessageBox, in message_box.cpp): a dialog-bordered frame
// whose client (class kMessageBoxClientClass) shows the icon and the wrapped
// text above a centred row of push buttons, run in the modal loop.
//
// What a box shows for its style bits (message_box_layout.cpp) is plain
// data, decided before any window exists: its buttons (captions and the MBID_
// each answers), which one is the default, what Esc answers, and its icon.
// The icons (message_box_icon.cpp) are the desktop's usual ones, drawn from
// plain shapes with smooth edges at the display's resolution: a red disc
// with a white cross for MB_ICONHAND (MB_ERROR), an amber triangle with "!"
// for MB_ICONEXCLAMATION (MB_WARNING), blue discs with "i" for
// MB_ICONASTERISK (MB_INFORMATION) and with "?" for MB_ICONQUESTION.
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

// The icon's side in pixels: 32 at 96 dpi, more at higher resolutions.
LONG MessageBoxIconSize();

// Draws the icon into the square whose bottom-left corner is (x, y).
void DrawMessageBoxIcon(HPS hps, MessageBoxIcon icon, LONG x, LONG y, COLOR background);

}  // namespace win
