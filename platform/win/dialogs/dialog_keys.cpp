// The dialog keys, for a key stroke that the focus control left to the
// dialog:
//   Esc                  WM_COMMAND DID_CANCEL
//   Enter                WM_COMMAND of the default push button (BS_DEFAULT)
//   Tab, Shift+Tab       the focus to the next or previous WS_TABSTOP control;
//                        into a group of radio buttons, to its checked one
//   arrows               the focus to the next (Down, Right) or previous (Up,
//                        Left) control of the group: a group runs from a
//                        WS_GROUP control to the control before the next one;
//                        an auto radio button given the focus so is clicked
//   a letter, Alt+letter the control whose text marks it with "~": a push
//                        button is pressed, a radio button or a check box
//                        clicked (a check box's check toggles), a static
//                        text gives the focus to the control after it, any
//                        other control takes it
// Focus moves only to controls that take it (shown, enabled, not static
// texts), in template order, wrapping round.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/win/controls/check_box.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/radio_button.h"
#include "platform/win/dialogs/dialogs.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

using controls::KeyStroke;

std::vector<HWND> Controls(HWND dialog) {
  std::vector<HWND> out;
  for (HWND c = WinQueryWindow(dialog, QW_TOP, FALSE); c != NULLHANDLE; c = WinQueryWindow(c, QW_NEXT, FALSE))
    out.push_back(c);
  return out;
}

ULONG StyleOf(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

bool IsClass(HWND hwnd, PCSZ cls) {
  const Window* w = FindWindow(hwnd);
  return w != nullptr && w->cls != nullptr && w->cls->name == ClassKey(cls);
}

bool IsPushButton(HWND hwnd) { return IsClass(hwnd, WC_BUTTON) && (StyleOf(hwnd) & 0x000F) == BS_PUSHBUTTON; }

bool IsRadioButton(HWND hwnd) { return IsClass(hwnd, WC_BUTTON) && controls::IsRadioButtonStyle(StyleOf(hwnd)); }

bool IsCheckBox(HWND hwnd) { return IsClass(hwnd, WC_BUTTON) && controls::IsCheckBoxStyle(StyleOf(hwnd)); }

bool IsAutoRadioButton(HWND hwnd) {
  return IsClass(hwnd, WC_BUTTON) && (StyleOf(hwnd) & 0x000F) == BS_AUTORADIOBUTTON;
}

// The dialog's control that holds the focus window, or NULLHANDLE.
HWND FocusControl(HWND dialog) {
  for (HWND h = WinQueryFocus(HWND_DESKTOP, FALSE); h != NULLHANDLE; h = WinQueryWindow(h, QW_PARENT, FALSE)) {
    const HWND parent = WinQueryWindow(h, QW_PARENT, FALSE);
    if (parent == dialog) return h;
    if (parent == HWND_DESKTOP || parent == NULLHANDLE) break;
  }
  return NULLHANDLE;
}

void Press(HWND button) {
  if (!WinIsWindowEnabled(button)) return;
  WinPostMsg(WinQueryWindow(button, QW_OWNER, FALSE), WM_COMMAND,
             MPFROMSHORT(WinQueryWindowUShort(button, QWS_ID)), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

// The next (step 1) or previous (step -1) of `candidates` after `from`,
// wrapping; the first or last when `from` is none of them.
HWND Step(const std::vector<HWND>& candidates, HWND from, int step) {
  if (candidates.empty()) return NULLHANDLE;
  const int count = static_cast<int>(candidates.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (candidates[static_cast<size_t>(i)] == from) at = i;
  const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
  return candidates[static_cast<size_t>(next)];
}

// The controls of the group that holds `member` (a control of the
// dialog) that take the focus.
std::vector<HWND> GroupOf(HWND member) {
  std::vector<HWND> group;
  for (HWND c : controls::ControlGroup(member))
    if (TakesFocus(c)) group.push_back(c);
  return group;
}

// Tabbing into a group of radio buttons lands on its checked one.
HWND CheckedRadioFor(HWND to) {
  if (!IsRadioButton(to)) return to;
  for (HWND c : GroupOf(to))
    if (IsRadioButton(c) && SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, nullptr, nullptr)) != 0) return c;
  return to;
}

bool MoveTab(HWND dialog, int step) {
  std::vector<HWND> stops;
  for (HWND c : Controls(dialog))
    if ((StyleOf(c) & WS_TABSTOP) != 0 && TakesFocus(c)) stops.push_back(c);
  const HWND from = FocusControl(dialog);
  const HWND to = Step(stops, from, step);
  if (to == NULLHANDLE) return false;
  const std::vector<HWND> group = GroupOf(to);
  const bool sameGroup = std::find(group.begin(), group.end(), from) != group.end();
  FocusDialogControl(sameGroup ? to : CheckedRadioFor(to));
  return true;
}

bool MoveInGroup(HWND dialog, int step) {
  const HWND focus = FocusControl(dialog);
  if (focus == NULLHANDLE) return false;
  const std::vector<HWND> group = GroupOf(focus);
  if (group.size() < 2) return false;
  const HWND to = Step(group, focus, step);
  WinSetFocus(HWND_DESKTOP, to);
  if (IsAutoRadioButton(to) && WinQueryFocus(HWND_DESKTOP, FALSE) == to) WinSendMsg(to, BM_CLICK, nullptr, nullptr);
  return true;
}

// The letter a text marks with "~" ("~~" shows a tilde), or 0.
char Mnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '~') continue;
    if (text[i + 1] == '~') {
      ++i;
      continue;
    }
    return text[i + 1];
  }
  return 0;
}

std::string TextOf(HWND hwnd) {
  const Window* w = FindWindow(hwnd);
  return w != nullptr ? w->text : std::string();
}

bool ChooseByMnemonic(HWND dialog, char letter) {
  const std::vector<HWND> all = Controls(dialog);
  const int lower = std::tolower(static_cast<unsigned char>(letter));
  for (size_t i = 0; i < all.size(); ++i) {
    const char mark = Mnemonic(TextOf(all[i]));
    if (mark == 0 || std::tolower(static_cast<unsigned char>(mark)) != lower) continue;
    if (IsClass(all[i], WC_STATIC)) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        if (TakesFocus(all[j])) {
          FocusDialogControl(all[j]);
          return true;
        }
      }
      return false;
    }
    if (!TakesFocus(all[i])) continue;
    FocusDialogControl(all[i]);
    if (IsPushButton(all[i])) Press(all[i]);
    // A radio button's letter chooses it; a check box's toggles it, as
    // Space does.
    if (IsRadioButton(all[i]) || IsCheckBox(all[i])) WinSendMsg(all[i], BM_CLICK, nullptr, nullptr);
    return true;
  }
  return false;
}

bool PressDefault(HWND dialog) {
  for (HWND c : Controls(dialog)) {
    if (IsPushButton(c) && (StyleOf(c) & BS_DEFAULT) != 0 && WinIsWindowVisible(c)) {
      Press(c);
      return true;
    }
  }
  return false;
}

}  // namespace

void FocusDialogControl(HWND control) {
  WinSetFocus(HWND_DESKTOP, control);
  if (IsClass(control, WC_ENTRYFIELD) && WinQueryFocus(HWND_DESKTOP, FALSE) == control)
    WinSendMsg(control, EM_SETSEL, MPFROM2SHORT(0, 0x7FFF), nullptr);
}

bool HandleDialogKey(HWND dialog, MPARAM mp1, MPARAM mp2) {
  const KeyStroke key = controls::KeyFromMessage(mp1, mp2);
  if (key.Up()) return false;
  const USHORT mods = key.Modifiers();
  if (key.IsVirtualKey(VK_ESC) && mods == 0) {
    WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    return true;
  }
  if ((key.IsVirtualKey(VK_ENTER) || key.IsVirtualKey(VK_NEWLINE)) && (mods & (KC_CTRL | KC_ALT)) == 0) {
    return PressDefault(dialog);
  }
  if (key.IsVirtualKey(VK_BACKTAB) || (key.IsVirtualKey(VK_TAB) && mods == KC_SHIFT)) return MoveTab(dialog, -1);
  if (key.IsVirtualKey(VK_TAB) && mods == 0) return MoveTab(dialog, 1);
  if (mods == 0 && (key.IsVirtualKey(VK_DOWN) || key.IsVirtualKey(VK_RIGHT))) return MoveInGroup(dialog, 1);
  if (mods == 0 && (key.IsVirtualKey(VK_UP) || key.IsVirtualKey(VK_LEFT))) return MoveInGroup(dialog, -1);
  if (key.Char() && (mods & KC_CTRL) == 0 && key.character > ' ' && key.character < 0x80) {
    return ChooseByMnemonic(dialog, static_cast<char>(key.character));
  }
  return false;
}

}  // namespace win
