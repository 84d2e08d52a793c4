// WinQueryQueueStatus: the kinds of messages waiting in the queue, the
// host's input that has not been read yet included.
#include "platform/display/display.h"
#include "platform/win/event_source.h"
#include "platform/win/timers.h"
#include "platform/win/window_system.h"

namespace {

USHORT KindOf(USHORT msg) {
  if (msg == WM_CHAR) return QS_KEY;
  if (msg == WM_MOUSEMOVE) return QS_MOUSEMOVE;
  if (msg >= WM_BUTTON1DOWN && msg <= WM_BUTTON2DBLCLK) return QS_MOUSEBUTTON;
  return QS_POSTMSG;
}

// Host input becomes keys, mouse messages and, for the wheel, posted
// scroll messages.
USHORT KindsOfHostInput(uint16_t input) {
  USHORT kinds = 0;
  if (input & display::kInputKeys) kinds |= QS_KEY;
  if (input & display::kInputButtons) kinds |= QS_MOUSEBUTTON;
  if (input & display::kInputMotion) kinds |= QS_MOUSEMOVE;
  if (input & display::kInputWheel) kinds |= QS_POSTMSG;
  return kinds;
}

bool PaintPending(HWND hwnd) {
  const win::Window* w = win::FindWindow(hwnd);
  if (!w || !w->Visible()) return false;
  if (!w->update.Empty()) return true;
  for (HWND child : w->children)
    if (PaintPending(child)) return true;
  return false;
}

}  // namespace

ULONG WinQueryQueueStatus(HWND /*hwndDesktop*/) {
  if (!win::Initialized()) return 0;
  win::WindowSystem& system = win::System();
  USHORT waiting = 0;
  for (const QMSG& m : system.posted) waiting |= KindOf(m.msg);
  if (system.heldBack) waiting |= QS_KEY;  // a key held back for the text it types
  if (display::Display* d = display::CurrentDisplay()) waiting |= KindsOfHostInput(d->WaitingInput());
  if (win::TimeUntilNextTimer() == 0) waiting |= QS_TIMER;
  for (HWND top : system.topLevels)
    if (PaintPending(top)) waiting |= QS_PAINT;
  // What came in since the last call is not kept apart from what was
  // waiting already: the high word repeats the kinds waiting now.
  return (static_cast<ULONG>(waiting) << 16) | waiting;
}
