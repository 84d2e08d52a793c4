// The test driver: runs a main routine, or a session of windows a test
// creates itself, on the headless display; injects input and reads back
// window state, pixels and screenshots.
//
// RunMain feeds the program a script of steps.  Each step runs when the
// program's queue is idle (no posted message, no window to paint, no expired
// timer) and it is about to wait for input; a step reads state and queues
// input through its Probe.  When the steps are exhausted and the program
// waits again, the driver ends the run: it posts WM_QUIT, and if the
// program still waits (a modal loop that ignores WM_QUIT), it unwinds it.
//
//   auto result = driver::RunMain(VexlorMain, {"file.bin"}, {
//       [](driver::Probe& p) { p.Char('o', KC_CTRL); },
//       [](driver::Probe& p) { EXPECT_NE(p.FindWindow({.text = "Open File"}), NULLHANDLE); },
//   });
//
// Session is the lighter fixture for platform tests: a window system on a
// headless display, in which the test creates windows and pumps messages.
//
// Coordinates are the window manager's: pixels, y up from the window's
// bottom edge.  Input is queued as host events and goes through the same
// translation as real input (WM_CHAR with KC_ flags, mouse messages to the
// window under the pointer or the capture window).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/headless/headless_display.h"
#include "platform/kernel/sound/sound.h"
#include "pm/win.h"

namespace driver {

struct ScreenOptions {
  int width = 1024;
  int height = 768;
  int dpiX = 96;
  int dpiY = 96;
  // What a window manager would put around each frame and dialog.
  display::FrameExtents decorations{};
};

// What to look for; every field that is set must match.
struct WindowQuery {
  PCSZ className = nullptr;        // a registered name or a WC_ value
  std::optional<std::string> text = std::nullopt;  // the window text, exactly
  std::optional<USHORT> id = std::nullopt;
  HWND parent = NULLHANDLE;         // NULLHANDLE: anywhere; HWND_DESKTOP: top-level only
  bool visibleOnly = false;         // only windows that WinIsWindowVisible
};

class Probe {
 public:
  explicit Probe(display::HeadlessDisplay* display = nullptr) : display_(display) {}
  virtual ~Probe() = default;

  // ---- Reading state ------------------------------------------------------
  // Shown top-level windows, the front one first.
  std::vector<HWND> TopLevelWindows() const;
  // Matching windows in z-order, top-level windows first then depth first.
  std::vector<HWND> FindWindows(const WindowQuery& query) const;
  HWND FindWindow(const WindowQuery& query) const;  // the first, or NULLHANDLE
  std::string Text(HWND hwnd) const;
  bool Visible(HWND hwnd) const;  // WinIsWindowVisible
  bool Enabled(HWND hwnd) const;
  // The rectangle in the parent's coordinates (for a top-level window, on
  // the screen): xLeft = x, yBottom = y, xRight = x + cx, yTop = y + cy.
  RECTL Rect(HWND hwnd) const;
  RECTL ScreenRect(HWND hwnd) const;
  HWND Focus() const;
  HWND Active() const;
  // The pixel at window coordinates (y up) as it is on the window's
  // top-level surface; 0xFF000000 when outside or not shown.
  display::Pixel PixelAt(HWND hwnd, LONG x, LONG y) const;
  // The window's area of its top-level surface (rows top-down).
  display::Surface Pixels(HWND hwnd) const;
  // A PNG of a top-level window's surface, or of the composed screen for
  // HWND_DESKTOP.  False when it cannot be written.
  bool SavePng(HWND topLevelOrDesktop, const std::string& path) const;
  // The host window of a top-level window (title, kind, position).
  const display::HeadlessWindow* Host(HWND topLevel) const;
  std::vector<SWCNTRL> SwitchList() const;
  std::vector<vexlor::kernel::Tone> Tones() const;
  display::Cursor Cursor() const;
  display::HeadlessDisplay& Display() const { return *display_; }

  // ---- Injecting input ----------------------------------------------------
  // A key by virtual key (VK_*), with KC_SHIFT / KC_CTRL / KC_ALT held.
  void Key(USHORT vk, USHORT modifiers = 0);  // down, then up
  void KeyDown(USHORT vk, USHORT modifiers = 0, bool repeat = false);
  void KeyUp(USHORT vk, USHORT modifiers = 0);
  // A character key ('a', 'O', '5', ...): down, the text it types (with Alt
  // too, never with Ctrl, as X11 sends them), up.  Upper-case letters hold
  // Shift.
  void Char(char c, USHORT modifiers = 0);
  void Type(const std::string& text);  // Char for each character
  void MouseMove(HWND hwnd, LONG x, LONG y);
  void MouseDown(HWND hwnd, LONG x, LONG y, int button = 1);
  void MouseUp(HWND hwnd, LONG x, LONG y, int button = 1);
  // The wheel turned over (x, y) of hwnd: notches up (positive) or down,
  // and right (positive) or left, with the modifiers held (KC_SHIFT...).
  void Wheel(HWND hwnd, LONG x, LONG y, int notchesUp, int notchesRight = 0, USHORT modifiers = 0);
  // Press and release; the clock first moves past the double-click time,
  // so a click is never taken as the second of a double click.
  void Click(HWND hwnd, LONG x, LONG y);
  void DoubleClick(HWND hwnd, LONG x, LONG y);
  // The host's close button; the host resizing the window (top edge kept);
  // the user minimising it (`reported` false: the host tells the program
  // nothing of it, as on Wayland).
  void CloseHost(HWND topLevel);
  void ResizeHost(HWND topLevel, LONG cx, LONG cy);
  void MinimizeHost(HWND topLevel, bool reported = true);
  // The host's keyboard focus moved, as the window manager moves it (a
  // click on a title bar, Alt+Tab): a top-level window's host window
  // gained it, or lost it (to another program when no gain follows).
  void HostFocusGained(HWND topLevel);
  void HostFocusLost(HWND topLevel);
  // Moves the virtual clock on, after the input queued so far (timers
  // fall due).
  void Wait(unsigned ms);

 protected:
  void SetDisplay(display::HeadlessDisplay* display) { display_ = display; }

 private:
  void PushHostEvent(HWND topLevel, display::Event::Type type);
  void PushMouse(HWND hwnd, LONG x, LONG y, display::Event::Type type, int button, bool up);
  display::HeadlessDisplay* display_;
};

using Step = std::function<void(Probe&)>;
using MainRoutine = std::function<int(int argc, char** argv)>;

struct RunResult {
  bool returned = false;      // the main routine returned
  int exitCode = -1;          // what it returned
  size_t stepsRun = 0;
  bool scriptRanOut = false;  // all steps ran and the program waited for more
  bool unwound = false;       // WM_QUIT did not end it: the driver unwound it
  std::string failure;        // a step threw: its message
};

// Runs main(argc, argv) with argv = {"vexlor", args...} on a fresh headless
// display, feeding it the steps.
RunResult RunMain(const MainRoutine& main, const std::vector<std::string>& args, std::vector<Step> steps,
                  const ScreenOptions& screen = {});

// A window system on a headless display for the time of a test.
class Session : public Probe {
 public:
  explicit Session(const ScreenOptions& screen = {});
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  HAB hab() const { return hab_; }
  HMQ hmq() const { return hmq_; }
  // Dispatches messages (and the queued input) until the queue is idle.
  // Returns false when WM_QUIT was taken from the queue.
  bool PumpUntilIdle(size_t maxMessages = 100000);
  bool QuitSeen() const { return quitSeen_; }

 private:
  std::unique_ptr<display::Display> previous_;
  HAB hab_ = NULLHANDLE;
  HMQ hmq_ = NULLHANDLE;
  bool quitSeen_ = false;
};

}  // namespace driver
