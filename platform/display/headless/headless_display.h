// The headless display: an in-memory screen (1024 x 768 at 96 x 96 unless
// told otherwise) with host windows that are plain surfaces.  Events come
// from a queue that tests fill; the clock is virtual and moves only when the
// window manager waits with a timeout and nothing is queued, so timers and
// double clicks never depend on real time.  Tones are left to the kernel's
// sound recorder.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace display {

class HeadlessDisplay;

class HeadlessWindow : public HostWindow {
 public:
  HeadlessWindow(HeadlessDisplay& display, uint32_t id, const WindowSpec& spec);
  ~HeadlessWindow() override;

  uint32_t Id() const override { return id_; }
  Surface& Pixels() override { return pixels_; }
  void Present(const Box& changed) override;
  void Flush() override;
  void SetTitle(const std::string& utf8) override { spec_.title = utf8; }
  void SetPosition(int x, int y) override;
  void SetSize(int width, int height) override;
  void Show(bool visible) override;
  void Raise() override;
  void SetTransientFor(HostWindow* owner) override { transientFor_ = owner != nullptr ? owner->Id() : 0; }
  void SetIcon(const Surface& argbIcon, const Surface& mask) override;
  void QueryPosition(int& x, int& y) const override;
  void SetDecorations(const Decorations& decorations) override { spec_.decorations = decorations; }
  bool Minimized() const override { return minimized_; }
  FrameExtents Extents() const override;

  // What a test reads back.
  const WindowSpec& Spec() const { return spec_; }
  const Surface& Pixels() const { return pixels_; }
  int PresentCount() const { return presentCount_; }
  const Box& LastPresented() const { return lastPresented_; }
  // The pixels of every present added up (a pixel presented twice counts
  // twice): how much drawing reached the screen.
  int64_t PresentedPixels() const { return presentedPixels_; }
  bool HasIcon() const { return hasIcon_; }
  // With deferred presenting: the pixels as last presented (flushed).
  const Surface& Shown() const { return shown_; }
  // The Id() of the window this one is transient for; 0 for none.
  uint32_t TransientFor() const { return transientFor_; }

 private:
  friend class HeadlessDisplay;
  HeadlessDisplay& display_;
  uint32_t id_;
  WindowSpec spec_;
  Surface pixels_;
  int presentCount_ = 0;
  int64_t presentedPixels_ = 0;
  Box lastPresented_;
  Box pending_;   // deferred presenting: gathered, not yet flushed
  Surface shown_;
  bool hasIcon_ = false;
  uint32_t transientFor_ = 0;
  bool minimized_ = false;
};

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(ScreenInfo screen = {});
  ~HeadlessDisplay() override;

  ScreenInfo Screen() const override { return screen_; }
  std::unique_ptr<HostWindow> CreateWindow(const WindowSpec& spec) override;
  // Returns a queued event at once.  With nothing queued and a timeout
  // other than 0, the idle handler runs first (it may queue events; for an
  // endless wait it runs until it does).  When nothing came, a positive
  // timeout moves the clock on by that much and an endless wait without an
  // idle handler gets a Quit event, so nothing ever blocks.
  bool WaitEvent(Event& event, int timeoutMs) override;
  // A queued event (after the pauses queued before it), else nothing, the
  // clock moved on by the timeout; the idle handler is not asked.
  bool WaitForInput(Event& event, int timeoutMs) override;
  void SetCursor(Cursor cursor) override { cursor_ = cursor; }
  // Recorded: the cursor shown at each call.  An Esc key queued is taken
  // as a request to stop; a handler set for the test runs first.
  bool KeepAlive() override;
  void SetKeepAliveHandler(std::function<void()> handler) { keepAliveHandler_ = std::move(handler); }
  using Display::ClipboardText;
  std::string ClipboardText(size_t atMost) const override { return clipboard_.substr(0, atMost); }
  void SetClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
  void SetPrimarySelection(std::function<std::string()> render) override { primary_ = std::move(render); }
  std::string PrimarySelectionText(size_t atMost) const override {
    return primary_ ? primary_().substr(0, atMost) : std::string();
  }
  bool IsHeadless() const override { return true; }
  uint64_t NowMs() const override { return clock_; }
  // Looked at without waiting whenever no event is queued.
  void WatchDescriptor(int fd) override { watched_ = fd; }
  // As the user would: a file dropped on the window.
  void UserDropFile(uint32_t id, const std::string& hostPath);

  void PushEvent(const Event& event) { events_.push_back({event, 0, false}); }
  bool HasPendingEvents() const { return !events_.empty(); }
  // The input queued before the first pause.
  uint16_t WaitingInput() override;
  void AdvanceClock(uint64_t ms) { clock_ += ms; }
  // Queues a pause: the clock moves on by `ms` when the events queued
  // before it have been taken, so input keeps its timing (a click after a
  // pause is not the second click of a double click).
  void QueueDelay(uint64_t ms) { events_.push_back({Event{}, ms, true}); }
  // Pauses that take their time, as input arriving in a stream does: a
  // look without waiting does not pass a pause, a wait passes at most its
  // timeout of it, so the input behind a pause comes only while the
  // program waits.  Off by default: any look takes the pauses in front.
  void SetTimedPauses(bool on) { timedPauses_ = on; }
  // The handler returns false when it had nothing to do (the wait then
  // goes on as without a handler).
  void SetIdleHandler(std::function<bool()> handler) { idle_ = std::move(handler); }
  Cursor CurrentCursor() const { return cursor_; }
  const std::vector<Cursor>& KeepAliveCursors() const { return keepAliveCursors_; }
  // Presenting as the desktop backend does it: Present only gathers, the
  // window manager's Flush (its queue idle) counts one present and shows
  // it (HeadlessWindow::Shown).  Off by default: every Present counts.
  // Until then every present was shown at once: each window's screen
  // starts as its whole surface.
  void SetDeferredPresenting(bool on);

  // Host windows, the front one first.
  std::vector<HeadlessWindow*> Windows() const { return windows_; }
  HeadlessWindow* Find(uint32_t id) const;
  // As the user would: the host resizes the window (keeping its pixels
  // anchored at the top-left corner) and reports it; closing asks.
  void UserResize(uint32_t id, int width, int height);
  void UserClose(uint32_t id);
  // The user minimises the window: it cannot be seen until it is shown or
  // raised again.  `reported` false: the host tells the program nothing of
  // it, as a Wayland compositor does.
  void UserMinimize(uint32_t id, bool reported = true);
  // The screen's resolution becomes `dpi`, and the program is told with a
  // ResolutionChanged event.  `scaleWindows`: as a Wayland desktop does when
  // the windows go to an output of another scale, the screen, every
  // window's size and place change with it (each keeps its size on the
  // desktop); else, as an X11 desktop that sets Xft.dpi anew, nothing else
  // changes.
  void ChangeResolution(int dpi, bool scaleWindows = true);
  // The decorations a window manager puts around every frame and dialog
  // (none by default); pop-ups get none.
  void SetFrameExtents(const FrameExtents& extents) { frameExtents_ = extents; }
  // The screen as the user sees it: the shown windows composed back to
  // front over a grey desktop.
  Surface ComposeScreen() const;

 private:
  friend class HeadlessWindow;
  void Forget(HeadlessWindow* w);
  void ToFront(HeadlessWindow* w);

  ScreenInfo screen_;
  FrameExtents frameExtents_;
  struct Queued {
    Event event;
    uint64_t delay = 0;
    bool isDelay = false;
  };
  // Takes the queued pauses at the front, moving the clock.
  void TakeDelays();
  // The pauses in front as a wait of timeoutMs (-1: no limit) passes them;
  // false when one is still ahead (timed pauses only).
  bool WaitThroughPauses(int timeoutMs);
  bool timedPauses_ = false;
  std::deque<Queued> events_;
  std::vector<HeadlessWindow*> windows_;
  std::function<bool()> idle_;
  std::vector<Cursor> keepAliveCursors_;
  std::function<void()> keepAliveHandler_;
  uint64_t clock_ = 1000000;
  uint32_t nextId_ = 1;
  Cursor cursor_ = Cursor::Arrow;
  bool deferPresents_ = false;
  std::string clipboard_;
  std::function<std::string()> primary_;  // SetPrimarySelection's
  int watched_ = -1;
};

}  // namespace display
