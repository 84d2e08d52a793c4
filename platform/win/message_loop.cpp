#include "platform/win/message_loop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/common/trace.h"
#include "platform/kernel/files/files.h"
#include "platform/win/accelerators/accelerators.h"
#include "platform/win/event_source.h"
#include "platform/win/file_watching.h"
#include "platform/win/host_events.h"
#include "platform/win/input.h"
#include "platform/win/message_names.h"
#include "platform/win/queue.h"
#include "platform/win/timers.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

// Shows on the host screen what drawing has changed in every top-level
// window's surface since the last time.  Called when the queue has nothing
// waiting, so a burst of input shows its last picture without presenting
// every step; the backend itself presents at least once a display frame
// while drawing goes on.  The back-most window first: windows shown since
// the last time may appear on the host only now, and each appears above
// those before it.
void PresentPendingWindows() {
  const std::vector<HWND>& tops = System().topLevels;
  for (auto top = tops.rbegin(); top != tops.rend(); ++top)
    if (Window* w = FindWindow(*top); w && w->host) w->host->Flush();
}

// Every message taken from the queue starts a new file epoch: what it does
// sees the files as they are now, and costs at most one check per file.
bool Taken(bool remove) {
  if (remove) vexlor::kernel::StartFileEpoch();
  return true;
}

// A message given to its window procedure, and a trace line after it.
// The class is named before the call: the window may be gone after it.
[[gnu::cold, gnu::noinline]] MRESULT TracedSend(Window& w, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const std::string cls = ClassName(w.cls);
  const MRESULT result = w.proc(hwnd, msg, mp1, mp2);
  auto hex = [](const void* value) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(value)); };
  char params[96];
  std::snprintf(params, sizeof params, " mp1=0x%lX mp2=0x%lX -> 0x%lX", hex(mp1), hex(mp2), hex(result));
  char window[24];
  std::snprintf(window, sizeof window, "hwnd=0x%lX ", static_cast<unsigned long>(hwnd));
  common::trace::Write(common::trace::kMessages, window + cls + " " + MessageName(msg) + params);
  return result;
}

// The wait for host events ends when the next timer, held file change or
// file check falls due (-1: none).
int TimeUntilDue() {
  int due = -1;
  for (const int next : {TimeUntilNextTimer(), TimeUntilFileChangeDue(), TimeUntilFocusLeftDue()})
    if (next >= 0 && (due < 0 || next < due)) due = next;
  return due;
}

}  // namespace

bool NextMessage(QMSG& msg, const MessageFilter& filter, bool remove, bool wait) {
  for (;;) {
    if (TakePosted(msg, filter, remove)) {
      if (remove && msg.msg == WM_CHAR && TranslateAccelerator(System().hab, msg) && msg.msg == WM_CHAR)
        continue;  // consumed by the translation
      return Taken(remove);
    }
    display::Event event;
    if (PollEvent(event, 0)) {
      HandleDisplayEvent(event);
      continue;
    }
    if (TakePaint(msg, filter)) return Taken(remove);
    if (TakeExpiredTimer(msg, filter, remove)) return Taken(remove);
    if (TakeDueFileChanges()) continue;
    if (EndMenuAfterFocusLeft()) continue;
    PresentPendingWindows();
    if (!wait) return false;
    if (!display::CurrentDisplay()) {
      // Nothing can ever arrive: end the loop rather than hang.
      msg = QMSG{NULLHANDLE, WM_QUIT, nullptr, nullptr, 0, {0, 0}};
      return true;
    }
    if (PollEvent(event, TimeUntilDue())) HandleDisplayEvent(event);
  }
}

}  // namespace win

BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast) {
  if (!pqmsg || !win::Initialized()) return FALSE;
  win::NextMessage(*pqmsg, {hwndFilter, msgFilterFirst, msgFilterLast}, true, true);
  return pqmsg->msg == WM_QUIT ? FALSE : TRUE;
}

BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast,
                USHORT fs) {
  if (!pqmsg || !win::Initialized()) return FALSE;
  return win::NextMessage(*pqmsg, {hwndFilter, msgFilterFirst, msgFilterLast}, (fs & PM_REMOVE) != 0,
                          false)
             ? TRUE
             : FALSE;
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
  if (!pqmsg) return nullptr;
  return WinSendMsg(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w || !w->proc) return nullptr;
  if (common::trace::On(common::trace::kMessages)) return win::TracedSend(*w, hwnd, msg, mp1, mp2);
  return w->proc(hwnd, msg, mp1, mp2);
}
