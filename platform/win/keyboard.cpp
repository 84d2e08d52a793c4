#include "platform/win/keyboard.h"

#include "platform/common/code_page.h"
#include "platform/win/event_source.h"
#include "platform/win/queue.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

USHORT CodeForChar(char32_t cp) {
  if (cp < 0x80) return static_cast<USHORT>(cp);
  if (unsigned char b = common::UnicodeToCp850(cp)) return b;
  return cp < 0x10000 ? static_cast<USHORT>(cp) : 0;
}

bool IsCtrlOrAlt(uint16_t mods) { return (mods & (display::kModCtrl | display::kModAlt)) != 0; }

// The character a key gives by itself, Shift applied to letters.
USHORT KeyCharacter(const display::Event& key) {
  USHORT c = key.character;
  if ((key.modifiers & display::kModShift) && c >= 'a' && c <= 'z') c = static_cast<USHORT>(c - 'a' + 'A');
  return c;
}

// Whether text typed with Ctrl or Alt held is another character than the
// key's own: AltGr types "@" on Q on many layouts, a plain character; X11
// types the key's own letter for Alt+F, which stays the Alt combination.
bool TypedAsAltGr(const display::Event& key, USHORT typed) {
  if (typed == 0 || !IsCtrlOrAlt(key.modifiers)) return false;
  auto fold = [](USHORT c) { return c >= 'A' && c <= 'Z' ? static_cast<USHORT>(c - 'A' + 'a') : c; };
  return key.character == 0 || fold(typed) != fold(key.character);
}

HWND KeyboardTarget() {
  WindowSystem& ws = System();
  if (FindWindow(ws.focus)) return ws.focus;
  if (FindWindow(ws.active)) return ws.active;
  return NULLHANDLE;
}

void SendToFocus(const CharMessage& m) {
  HWND target = KeyboardTarget();
  if (target != NULLHANDLE) Enqueue(target, WM_CHAR, m.Mp1(), m.Mp2());
}

USHORT& CharGivenFromKey() { return System().charFromKey; }

}  // namespace

std::u16string CharsFromText(const std::string& utf8) {
  std::u16string out;
  for (const common::DecodedChar& ch : common::DecodeText(utf8.data(), static_cast<LONG>(utf8.size()))) {
    USHORT code = CodeForChar(ch.code);
    if (code) out.push_back(static_cast<char16_t>(code));
  }
  return out;
}

CharMessage CharFromKey(const display::Event& key, USHORT typed) {
  CharMessage m;
  m.scan = key.scanCode;
  m.virtualKey = key.virtualKey;
  m.flags = static_cast<USHORT>(key.modifiers & (KC_SHIFT | KC_CTRL | KC_ALT));
  if (key.scanCode) m.flags |= KC_SCANCODE;
  if (key.virtualKey) m.flags |= KC_VIRTUALKEY;
  if (key.keyUp) m.flags |= KC_KEYUP;
  if (key.repeat) m.flags |= KC_PREVDOWN;
  if (key.keyUp) return m;
  if (typed) {
    m.flags |= KC_CHAR;
    m.character = typed;
  } else if (key.character) {
    // Control characters (Enter, Tab, Backspace, Esc) and keys held with
    // Ctrl or Alt give their character from the key itself, so that an
    // accelerator such as Ctrl+O sees KC_CHAR with the letter.
    m.flags |= KC_CHAR;
    m.character = KeyCharacter(key);
  }
  return m;
}

void HandleKeyEvent(const display::Event& key) {
  WindowSystem& ws = System();
  CharGivenFromKey() = 0;
  USHORT typed = 0;
  std::u16string rest;
  bool printable = key.character >= 0x20 && key.character != 0x7F;
  if (!key.keyUp && printable) {
    display::Event next;
    if (PollEvent(next, 0)) {
      if (next.type == display::Event::Type::Text) {
        rest = CharsFromText(next.text);
        if (!rest.empty()) {
          typed = rest.front();
          rest.erase(rest.begin());
        }
      } else {
        UngetEvent(next);
      }
    }
  }

  CharMessage m = CharFromKey(key, typed);
  if (TypedAsAltGr(key, typed)) m.flags &= ~(KC_CTRL | KC_ALT);
  if (key.virtualKey == VK_ALT) {
    // Alt held while the focus came (Alt+Tab, or a pull-down shown by
    // Alt+F taking the host focus) starts no lone Alt.
    if (!key.keyUp && !key.repeat) ws.altAlone = !key.heldAtFocus;
    if (key.keyUp && ws.altAlone) m.flags |= KC_LONEKEY;
    if (key.keyUp) ws.altAlone = false;
  } else if (!key.keyUp) {
    ws.altAlone = false;
  }
  // A key whose text has not arrived with it gives its character now; the
  // text that follows it later is the same character and is dropped, also
  // for Alt+F, whose late "f" would otherwise reach the pull-down it opened.
  if (!key.keyUp && !typed && printable) CharGivenFromKey() = m.character;
  SendToFocus(m);
  for (char16_t c : rest) {
    CharMessage extra;
    extra.flags = KC_CHAR;
    extra.character = c;
    SendToFocus(extra);
  }
}

void HandleTextEvent(const display::Event& text) {
  std::u16string chars = CharsFromText(text.text);
  USHORT given = CharGivenFromKey();
  CharGivenFromKey() = 0;
  if (given && chars.size() == 1 && (chars[0] == given || (chars[0] ^ 0x20) == given)) return;
  for (char16_t c : chars) {
    CharMessage m;
    m.flags = KC_CHAR;
    m.character = c;
    SendToFocus(m);
  }
}

}  // namespace win
