// The program's Find as the user makes it, timed from Enter in the Find
// dialog to its answer (the "Not found" box, or the cursor on the match):
// the whole program, headless, through its own search path and slices.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/selection.h"
#include "engine/view_state.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "shell/edit_state.h"
#include "shell/main_routine.h"

namespace bench_files {

// One search as the user makes it: the pattern as typed, the dialog's
// choices, the file, and where the match is (none: the "Not found" box).
struct FindCase {
  const char* what;
  std::string typed;
  bool hex = false;
  bool matchCase = true;
  const std::filesystem::path* file = nullptr;
  bool found = false;
  uint64_t match = 0;
  // ripgrep's and grep's command lines for the same search (empty: none),
  // and the exit code each gives (0: a line matched, 1: none).
  std::vector<std::string> rg;
  std::vector<std::string> grep;
  int toolExit = 1;
};

inline HWND BoxWithText(driver::Probe& p, const std::string& text) {
  driver::WindowQuery q;
  q.text = text;
  q.visibleOnly = true;
  return p.FindWindow(q);
}

inline HWND FindDialog(driver::Probe& p) {
  driver::WindowQuery q;
  q.text = "Find";
  q.parent = HWND_DESKTOP;
  q.visibleOnly = true;
  return p.FindWindow(q);
}

inline void SetCheck(HWND dlg, USHORT id, bool on) {
  WinSendMsg(WinWindowFromID(dlg, id), BM_SETCHECK, MPFROMSHORT(on ? 1 : 0), nullptr);
}

// The program, headless, on the case's file: the time from Enter in the
// Find dialog to the answer; negative when it never came or was wrong.
inline double TimeFind(const FindCase& c, const std::filesystem::path& config) {
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  vexlor::kernel::ReinitialiseDriveState();
  const std::string notFound = "Not found: " + (c.hex ? c.typed : "\"" + c.typed + "\"");
  std::chrono::steady_clock::time_point enter{}, answer{};
  bool right = false;
  std::vector<driver::Step> steps = {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [&](driver::Probe& p) {
        const HWND dlg = FindDialog(p);
        SetCheck(dlg, ID_FIND_HEX, c.hex);
        SetCheck(dlg, ID_FIND_TEXT, !c.hex);
        SetCheck(dlg, ID_FIND_CASE, c.matchCase);
        SetCheck(dlg, ID_FIND_FORWARD, true);
        SetCheck(dlg, ID_FIND_BACKWARD, false);
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), c.typed.c_str());
        enter = std::chrono::steady_clock::now();
        p.Key(VK_NEWLINE);
      },
  };
  // Until the answer: each step only looks, then lets the queue run.
  for (int i = 0; i < 1000000; ++i) {
    steps.push_back([&](driver::Probe& p) {
      if (answer != std::chrono::steady_clock::time_point{}) return;
      const HWND box = BoxWithText(p, notFound);
      if (box != NULLHANDLE || (!SearchRunning() && FindDialog(p) == NULLHANDLE)) {
        answer = std::chrono::steady_clock::now();
        right = c.found ? box == NULLHANDLE && CursorOffset(viewState) == c.match : box != NULLHANDLE;
        if (box != NULLHANDLE) {
          p.Key(VK_NEWLINE);  // the box
          p.Key(VK_ESC);      // the dialog, which stays open after "Not found"
        }
        p.Key(VK_F3);
        return;
      }
      p.Wait(1);  // the search's timer falls due
    });
  }
  driver::RunMain(VexlorMain, {c.file->string()}, std::move(steps));
  if (answer == std::chrono::steady_clock::time_point{} || !right) return -1;
  return std::chrono::duration<double>(answer - enter).count();
}

}  // namespace bench_files
