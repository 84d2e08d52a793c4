#include "support/fatal_stop.h"

#include "pm/dos.h"
#include "pm/win.h"

USHORT fatalShown = 0;

namespace {

struct Tone {
  USHORT frequency;  // Hz
  USHORT duration;   // ms
};

// C, E, G, high C rising, a pause, then falling back.
constexpr Tone kRising[] = {{261, 100}, {330, 100}, {392, 100}, {523, 500}};
constexpr Tone kFalling[] = {{523, 100}, {392, 100}, {330, 100}, {261, 500}};
constexpr ULONG kPauseMs = 250;

void PlayTune() {
  for (const Tone& t : kRising) DosBeep(t.frequency, t.duration);
  DosSleep(kPauseMs);
  for (const Tone& t : kFalling) DosBeep(t.frequency, t.duration);
}

// TRUE when the box was shown and the user confirmed it.
bool ShowFatalBox() {
  return WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Pallador - internal processing error. Program will exit.",
                       "Error", 0, MB_OK | MB_ICONHAND | MB_SYSTEMMODAL) == MBID_OK;
}

}  // namespace

void EndProgram(USHORT exitCode) { DosExit(EXIT_PROCESS, exitCode); }

void FatalStop() {
  if (fatalShown == 0) {
    fatalShown = 1;
    if (ShowFatalBox()) EndProgram(1);
  }
  PlayTune();
  EndProgram(1);
}
