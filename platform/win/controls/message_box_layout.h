// What a message box shows for its style bits: its buttons (captions and
// the MBID_ each answers), which one is the default, what Esc answers, and
// its icon.  Plain data, decided before any window exists.
#pragma once

#include <string>
#include <vector>

#include "pm/win.h"

namespace controls {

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

}  // namespace controls
