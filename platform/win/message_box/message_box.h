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

#include <functional>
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

// The text of a box, shortened so that it wraps to at most maxLines lines
// (message_box_fit.cpp): the longest paragraph (text between two "\n") loses
// bytes from its middle, where "..." stands for them, as often as needed,
// so a long name keeps its start and its end.  `lineCount` counts the
// lines a text wraps to; charsPerLine is about how many characters a line
// holds.  A text that fits comes back as it is.
std::string ShortenToFit(const std::string& text, size_t maxLines, size_t charsPerLine,
                         const std::function<size_t(const std::string&)>& lineCount);

// The icon's side in pixels: 32 at 96 dpi, more at higher resolutions.
LONG MessageBoxIconSize();

// Draws the icon into the square whose bottom-left corner is (x, y).
void DrawMessageBoxIcon(HPS hps, MessageBoxIcon icon, LONG x, LONG y, COLOR background);

}  // namespace win
