/*
 * Rewrites a queued WM_CHAR in place when the active frame has a meaning for the key. The frame's
 * own table is asked first and the system keys second, so a table entry can take over a key such
 * as F1. The helpers leave the message untouched when they return false, and the caller then still
 * holds the original key. Keys that act on the action bar return true without a rewrite.
 */
#include "platform/win/accelerators/accelerators.h"

#include "platform/win/controls/control_support.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/menu.h"

namespace {

using controls::KeyStroke;

// Replaces only the target, the message and its parameters; the other fields of the QMSG keep the
// values of the key stroke.
void Rewrite(QMSG& msg, HWND hwnd, USHORT message, MPARAM mp1, MPARAM mp2) {
  msg.hwnd = hwnd;
  msg.msg = message;
  msg.mp1 = mp1;
  msg.mp2 = mp2;
}

// A frame without a client window receives the message itself.
HWND ClientOrFrame(HWND frame) {
  const HWND client = WinWindowFromID(frame, FID_CLIENT);
  return client != NULLHANDLE ? client : frame;
}

bool TranslateTable(HWND frame, const KeyStroke& key, QMSG& msg) {
  const controls::FrameState* state = controls::FrameStateOf(frame);
  if (state == nullptr || !state->hasAccelerators) return false;
  const auto command = win::MatchAccelerator(state->accelerators, key);
  if (!command) return false;
  Rewrite(msg, ClientOrFrame(frame), WM_COMMAND, MPFROMSHORT(*command),
          MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  return true;
}

bool TranslateSystemKey(HWND frame, HWND bar, const KeyStroke& key, QMSG& msg) {
  if (key.IsVirtualKey(VK_ALT)) {
    // Alt acts on its release, because only then does KC_LONEKEY tell that no other key came
    // between. Every other Alt stroke returns false and stays an ordinary WM_CHAR.
    if (key.Up() && (key.flags & KC_LONEKEY) && bar != NULLHANDLE) {
      controls::StartMenuMode(bar);
      return true;
    }
    return false;
  }
  if (key.Up()) return false;
  const USHORT mods = key.Modifiers();
  if (key.IsVirtualKey(VK_F1) && mods == 0) {
    // Without a focus window the help request goes to the client, or to the frame when it has
    // none.
    const HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
    Rewrite(msg, focus != NULLHANDLE ? focus : ClientOrFrame(frame), WM_HELP, MPFROMSHORT(0),
            MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    return true;
  }
  if (key.IsVirtualKey(VK_F10) && mods == 0 && bar != NULLHANDLE) {
    controls::StartMenuMode(bar);
    return true;
  }
  if (key.IsVirtualKey(VK_F4) && mods == KC_ALT) {
    Rewrite(msg, frame, WM_CLOSE, nullptr, nullptr);
    return true;
  }
  // OpenByMnemonic stands last because it acts on the bar: it must run only after the other tests
  // hold. The limit of 0x80 keeps the cast to char from changing the character.
  if (mods == KC_ALT && key.Char() && key.character < 0x80 && bar != NULLHANDLE &&
      controls::OpenByMnemonic(bar, static_cast<char>(key.character))) {
    return true;
  }
  return false;
}

}  // namespace

namespace win {

bool TranslateAccelerator(HAB, QMSG& msg) {
  if (msg.msg != WM_CHAR) return false;
  const HWND frame = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
  if (!controls::IsFrame(frame)) return false;
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  // An active menu needs the raw keys, so this test comes before both the table and the system
  // keys.
  if (bar != NULLHANDLE && controls::IsMenuActive(bar)) return false;
  const KeyStroke key = controls::KeyFromMessage(msg.mp1, msg.mp2);
  // Key releases skip the table but still go on to the system keys, where the release of Alt is
  // handled.
  if (!key.Up() && TranslateTable(frame, key, msg)) return true;
  return TranslateSystemKey(frame, bar, key, msg);
}

}  // namespace win
