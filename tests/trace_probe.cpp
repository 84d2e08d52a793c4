// A program for the tests of the developers' trace, which is set once when
// a program starts: on a headless display it sends one message of its own
// to a window, types one key and makes one kernel call, then exits.
//
//   trace_probe    sends WM_COMMAND (mp1 7, mp2 0) to a window of class
//                  "TraceProbe", whose procedure answers 0x2A; types "q";
//                  calls DosQCurDisk
#include "platform/testing/driver.h"
#include "pm/dos.h"
#include "pm/win.h"

namespace {

MRESULT ProbeProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) return reinterpret_cast<MRESULT>(0x2A);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

int main() {
  driver::Session session;
  WinRegisterClass(session.hab(), "TraceProbe", ProbeProc, 0, 0);
  const HWND window =
      WinCreateWindow(HWND_DESKTOP, "TraceProbe", "", WS_VISIBLE, 0, 0, 100, 100, NULLHANDLE, HWND_TOP, 1, nullptr,
                      nullptr);
  WinSendMsg(window, WM_COMMAND, MPFROMSHORT(7), nullptr);
  session.Char('q');
  session.PumpUntilIdle();
  USHORT drive = 0;
  ULONG drives = 0;
  DosQCurDisk(&drive, &drives);
  WinDestroyWindow(window);
  return 0;
}
