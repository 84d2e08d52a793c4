// Running the whole program headless: a temporary directory for the files a
// test shows and for the profile (XDG_CONFIG_HOME), and helpers that read
// the main window's state through the test driver.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/view_state.h"
#include "platform/gpi/colors.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "shell/main_routine.h"
#include "support/shell_handles.h"
#include "tests/fixtures/scratch_home.h"

// The program starts in dir (its current drive and directory) and goes
// back to the test's own directory afterwards.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
    vexlor::kernel::ReinitialiseDriveState();
  }
  ~InDirectory() {
    std::filesystem::current_path(old_);
    vexlor::kernel::ReinitialiseDriveState();
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

class ProgramTest : public testing::Test {
 protected:

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The full path name the title shows for a host path (C: is "/").
  static std::string DriveForm(const std::string& host) {
    std::string s = "C:" + host;
    for (char& c : s) if (c == '/') c = '\\';
    return s;
  }

  std::string MakeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  // A sparse file of size bytes with tail written at its very end.
  std::string MakeSparseFile(const std::string& name, uint64_t size, const std::string& tail) const {
    const std::string path = Path(name);
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    EXPECT_EQ(::pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(size - tail.size())),
              static_cast<ssize_t>(tail.size()));
    ::close(fd);
    return path;
  }

  // Runs the program with the steps.  A step that queues no input ends the
  // run when it is not the last (the program would wait for ever), so a step
  // that only looks or sends messages ends with Nudge.  Every step must run
  // and the program must end normally.
  static driver::RunResult Run(const std::vector<std::string>& args, std::vector<driver::Step> steps) {
    const size_t count = steps.size();
    driver::RunResult result = driver::RunMain(VexlorMain, args, std::move(steps));
    EXPECT_EQ(result.stepsRun, count) << "the run ended early " << result.failure;
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(result.exitCode, 0);
    return result;
  }

  // The files a test shows, and the profile (XDG_CONFIG_HOME) below config/.
  vexlor::testing::ScratchHome home_{"vexlor-shell"};
  const std::filesystem::path dir_ = home_.path();
  // The dump's own tests see the client as the frame gives it without the
  // value inspector beside it; the inspector's tests show it themselves.
  const bool inspectorHidden_ = HideInspector(home_);

  static bool HideInspector(const vexlor::testing::ScratchHome& home) {
    home.Write("config/vexlor/profile.ini", "[Vexlor]\nView = \"inspector=hidden order=little\"\n");
    return true;
  }
};

// Bytes 0, 1, 2, ... of a file of n bytes, as the test files hold them.
inline std::string CountingBytes(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i & 0xFF);
  return s;
}

struct BarState {
  SHORT pos;
  SHORT first;
  SHORT last;
  bool enabled;
};

inline BarState Bar(driver::Probe& p, HWND bar) {
  const MRESULT range = WinSendMsg(bar, SBM_QUERYRANGE, nullptr, nullptr);
  const MRESULT pos = WinSendMsg(bar, SBM_QUERYPOS, nullptr, nullptr);
  return BarState{static_cast<SHORT>(SHORT1FROMMR(pos)), static_cast<SHORT>(SHORT1FROMMR(range)),
                  static_cast<SHORT>(SHORT2FROMMR(range)), p.Enabled(bar)};
}

// Queues harmless input (the pointer moves onto the frame's corner), so the
// program waits for the next step instead of ending.
inline void Nudge(driver::Probe& p) { p.MouseMove(shell.hwndFrame, 0, 0); }

inline display::Pixel Rgb(COLOR index) { return gpi::DefaultTableColor(index); }

// The pixels of cell `cell` of the dump line at window row `row` (0 = the
// top line of the view), in window coordinates.
inline RECTL CellRect(int64_t cell, int row) {
  const LONG cw = viewState.charWidth, lh = viewState.lineHeight;
  const LONG x = static_cast<LONG>(cell * cw - viewState.viewRect.xLeft);
  const LONG top = viewState.areaHeight - row * lh;
  return RECTL{x, top - lh, x + cw, top};
}

// How many pixels of r have exactly colour c.
inline int CountColor(driver::Probe& p, HWND hwnd, const RECTL& r, display::Pixel c) {
  int n = 0;
  for (LONG y = r.yBottom; y < r.yTop; ++y)
    for (LONG x = r.xLeft; x < r.xRight; ++x) n += p.PixelAt(hwnd, x, y) == c;
  return n;
}

// Text is drawn smoothed: a pixel of ink in colour c over background b is a
// blend of the two.  True for a pixel that is such a blend, at least a
// quarter of the way to c.
inline bool IsInkOf(display::Pixel px, display::Pixel c, display::Pixel b) {
  auto channel = [](display::Pixel v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
  int span = 0, spanShift = 0;
  for (int shift : {16, 8, 0}) {
    const int d = std::abs(channel(c, shift) - channel(b, shift));
    if (d > span) span = d, spanShift = shift;
  }
  if (span == 0) return px == c;
  const double alpha = static_cast<double>(channel(px, spanShift) - channel(b, spanShift)) /
                       (channel(c, spanShift) - channel(b, spanShift));
  if (alpha < 0.25 || alpha > 1.05) return false;
  for (int shift : {16, 8, 0}) {
    const double expected = channel(b, shift) + alpha * (channel(c, shift) - channel(b, shift));
    if (std::abs(channel(px, shift) - expected) > 24) return false;
  }
  return true;
}

// How many pixels of r are ink of colour c over background b.
inline int CountInk(driver::Probe& p, HWND hwnd, const RECTL& r, display::Pixel c, display::Pixel b) {
  int n = 0;
  for (LONG y = r.yBottom; y < r.yTop; ++y)
    for (LONG x = r.xLeft; x < r.xRight; ++x) n += IsInkOf(p.PixelAt(hwnd, x, y), c, b);
  return n;
}

inline int Area(const RECTL& r) { return (r.xRight - r.xLeft) * (r.yTop - r.yBottom); }

// How many pixels of a and b differ; -1 when their sizes differ.
inline int DifferingPixels(const display::Surface& a, const display::Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int differ = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differ += a.At(x, y) != b.At(x, y);
  return differ;
}

// The client's pixels that differ from what a repaint of the whole client
// draws now (the picture is left as that repaint made it); -1 when the
// sizes differ.  The first few differing pixels are described in `where`.
inline int DiffersFromFullRepaint(driver::Probe& p, std::string* where = nullptr) {
  const display::Surface shown = p.Pixels(shell.hwndClient);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  WinUpdateWindow(shell.hwndClient);
  const display::Surface full = p.Pixels(shell.hwndClient);
  if (shown.Width() != full.Width() || shown.Height() != full.Height()) return -1;
  int differ = 0;
  for (int y = 0; y < full.Height(); ++y)
    for (int x = 0; x < full.Width(); ++x)
      if (shown.At(x, y) != full.At(x, y)) {
        if (where && differ < 5) {
          // Appended piece by piece: GCC 12 takes a chain of operator+ for
          // overlapping copies in release builds.
          *where += '(';
          *where += std::to_string(x);
          *where += ',';
          *where += std::to_string(y);
          *where += ") ";
        }
        ++differ;
      }
  return differ;
}

// Finds the message box that shows text (its client carries the text).
inline HWND MessageBoxWith(driver::Probe& p, const std::string& text) {
  driver::WindowQuery q;
  q.text = text;
  q.visibleOnly = true;
  return p.FindWindow(q);
}

// The text of the box that says a file named at start-up cannot be opened,
// and why the host refused it.
inline std::string UnableToOpen(const std::string& name, const std::string& reason) {
  return "Unable to open file\n" + name + "\n" + reason;
}

// Finds the dialog up on the desktop whose title is title.
inline HWND Dialog(driver::Probe& p, const std::string& title) {
  driver::WindowQuery q;
  q.text = title;
  q.parent = HWND_DESKTOP;
  q.visibleOnly = true;
  return p.FindWindow(q);
}
