/*
 * Keeps a desktop in memory: windows draw into surfaces, and input comes from one queue holding
 * events and pauses in order. The waiting calls first pass the pauses in front, which moves the
 * virtual clock, then hand out the event behind them. The calls that act as the user change a
 * window where needed and queue the matching event for a later wait. Windows belong to the caller;
 * the display holds plain pointers to them, front one first, and each window removes itself as it
 * is destroyed, so the display must outlive its windows.
 */
#include "platform/display/headless/headless_display.h"

#include <poll.h>

#include <algorithm>
#include <cstdint>

#include "pm/win.h"

namespace display {

HeadlessWindow::HeadlessWindow(HeadlessDisplay& display, uint32_t id, const WindowSpec& spec)
    : display_(display), id_(id), spec_(spec) {
  pixels_.Resize(std::max(spec.width, 1), std::max(spec.height, 1), Rgb(0xFF, 0xFF, 0xFF));
}

HeadlessWindow::~HeadlessWindow() { display_.Forget(this); }

// Without deferral an empty box still counts as a present and lastPresented_ keeps the box
// unclipped. With deferral Flush does the counting, and the gathered area is a single box: 10 by
// 10 squares at (0,0) and (90,90) flush as 100 by 100, 10000 pixels.
void HeadlessWindow::Present(const Box& changed) {
  if (!display_.deferPresents_) {
    ++presentCount_;
    lastPresented_ = changed;
    const Box b = changed.Intersect(pixels_.Bounds());
    if (!b.Empty()) presentedPixels_ += static_cast<int64_t>(b.Width()) * b.Height();
    return;
  }
  const Box b = changed.Intersect(pixels_.Bounds());
  if (b.Empty()) return;
  pending_ = pending_.Union(b);
}

void HeadlessWindow::Flush() {
  if (pending_.Empty()) return;
  ++presentCount_;
  lastPresented_ = pending_;
  presentedPixels_ += static_cast<int64_t>(pending_.Width()) * pending_.Height();
  if (shown_.Width() != pixels_.Width() || shown_.Height() != pixels_.Height()) {
    // The size changed: the host shows the surface anew.
    shown_ = pixels_;
    pending_ = {};
    return;
  }
  for (int y = pending_.top; y < pending_.bottom; ++y)
    std::copy(pixels_.Row(y) + pending_.left, pixels_.Row(y) + pending_.right, shown_.Row(y) + pending_.left);
  pending_ = {};
}

void HeadlessDisplay::SetDeferredPresenting(bool on) {
  deferPresents_ = on;
  // Switching either way drops the gathered boxes uncounted and takes the current pixels as shown.
  for (HeadlessWindow* w : windows_) {
    w->shown_ = w->pixels_;
    w->pending_ = {};
  }
}

void HeadlessWindow::SetPosition(int x, int y) {
  spec_.x = x;
  spec_.y = y;
}

void HeadlessWindow::SetSize(int width, int height) {
  spec_.width = std::max(width, 1);
  spec_.height = std::max(height, 1);
  pixels_.ResizeKeeping(spec_.width, spec_.height, Rgb(0xFF, 0xFF, 0xFF));
}

void HeadlessWindow::Show(bool visible) {
  spec_.visible = visible;
  if (visible) {
    minimized_ = false;
    display_.ToFront(this);
  }
}

void HeadlessWindow::Raise() {
  minimized_ = false;
  display_.ToFront(this);
}

FrameExtents HeadlessWindow::Extents() const {
  return spec_.kind == WindowKind::Popup ? FrameExtents{} : display_.frameExtents_;
}

void HeadlessWindow::SetIcon(const Surface&, const Surface&) { hasIcon_ = true; }

void HeadlessWindow::QueryPosition(int& x, int& y) const {
  x = spec_.x;
  y = spec_.y;
}

HeadlessDisplay::HeadlessDisplay(ScreenInfo screen) : screen_(screen) {}

HeadlessDisplay::~HeadlessDisplay() = default;

std::unique_ptr<HostWindow> HeadlessDisplay::CreateWindow(const WindowSpec& spec) {
  auto w = std::make_unique<HeadlessWindow>(*this, nextId_++, spec);
  windows_.insert(windows_.begin(), w.get());
  return w;
}

// The search comes after the handler, so an Esc the handler queues counts in this call. It looks
// past pauses without moving the clock and takes one key press, leaving the other events in order.
bool HeadlessDisplay::KeepAlive() {
  keepAliveCursors_.push_back(cursor_);
  if (keepAliveHandler_) keepAliveHandler_();
  const auto esc = std::find_if(events_.begin(), events_.end(), [](const Queued& q) {
    return !q.isDelay && q.event.type == Event::Type::Key && !q.event.keyUp && q.event.virtualKey == VK_ESC;
  });
  if (esc == events_.end()) return false;
  events_.erase(esc);
  return true;
}

void HeadlessDisplay::TakeDelays() {
  while (!events_.empty() && events_.front().isDelay) {
    clock_ += events_.front().delay;
    events_.pop_front();
  }
}

namespace {

bool Readable(int fd) {
  if (fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

}  // namespace

// With timed pauses, a wait of 50 against a pause of 120 moves the clock by 50, leaves a pause of
// 70 and returns false; a later wait of 100 passes those 70 and returns true. True means the queue
// is empty or has an event in front, so callers take the front without checking isDelay.
bool HeadlessDisplay::WaitThroughPauses(int timeoutMs) {
  if (!timedPauses_) {
    TakeDelays();
    return true;
  }
  uint64_t left = timeoutMs < 0 ? UINT64_MAX : static_cast<uint64_t>(timeoutMs);
  while (!events_.empty() && events_.front().isDelay) {
    Queued& pause = events_.front();
    if (pause.delay > left) {
      clock_ += left;
      pause.delay -= left;
      return false;
    }
    clock_ += pause.delay;
    left -= pause.delay;
    events_.pop_front();
  }
  return true;
}

bool HeadlessDisplay::WaitForInput(Event& event, int timeoutMs) {
  if (!WaitThroughPauses(timeoutMs)) return false;
  if (!events_.empty()) {
    event = events_.front().event;
    events_.pop_front();
    return true;
  }
  if (timeoutMs > 0) clock_ += static_cast<uint64_t>(timeoutMs);
  return false;
}

bool HeadlessDisplay::WaitEvent(Event& event, int timeoutMs) {
  if (!WaitThroughPauses(timeoutMs)) return false;
  // What the watched descriptor has comes before the next step of a test
  // (the idle handler), as it would come while the program waits.
  if (events_.empty() && Readable(watched_)) {
    event = Event{};
    event.type = Event::Type::Wake;
    return true;
  }
  // An endless wait asks the idle handler until it gives something; a
  // wait with a timeout asks once and then lets the time pass.
  while (events_.empty() && timeoutMs != 0 && idle_) {
    // A true result with nothing queued makes an endless wait ask again, so such a handler must in
    // time queue something or return false.
    if (!idle_()) break;
    // A pause queued by the idle handler counts as the wait.
    if (!events_.empty() && events_.front().isDelay) {
      // Passes the whole pause even when pauses are timed, whatever the timeout. With nothing
      // behind it the wait ends without an event, an endless one too.
      TakeDelays();
      if (events_.empty()) return false;
    }
    if (timeoutMs > 0) break;
  }
  if (!events_.empty()) {
    event = events_.front().event;
    events_.pop_front();
    return true;
  }
  if (timeoutMs > 0) {
    clock_ += static_cast<uint64_t>(timeoutMs);
    return false;
  }
  if (timeoutMs < 0) {
    event = Event{};
    event.type = Event::Type::Quit;
    return true;
  }
  return false;
}

uint16_t HeadlessDisplay::WaitingInput() {
  uint16_t kinds = 0;
  for (const Queued& q : events_) {
    if (q.isDelay) break;
    switch (q.event.type) {
      case Event::Type::Key:
      case Event::Type::Text: kinds |= kInputKeys; break;
      case Event::Type::MouseButton: kinds |= kInputButtons; break;
      case Event::Type::MouseMove: kinds |= kInputMotion; break;
      case Event::Type::Wheel: kinds |= kInputWheel; break;
      default: break;
    }
  }
  return kinds;
}

HeadlessWindow* HeadlessDisplay::Find(uint32_t id) const {
  for (HeadlessWindow* w : windows_)
    if (w->Id() == id) return w;
  return nullptr;
}

void HeadlessDisplay::UserResize(uint32_t id, int width, int height) {
  HeadlessWindow* w = Find(id);
  if (!w) return;
  w->SetSize(width, height);
  Event e;
  e.type = Event::Type::Resized;
  e.window = id;
  // SetSize raises sizes below 1 to 1, so the event carries the size the window got: a request for
  // 0 by 50 reports 1 by 50.
  e.width = w->Spec().width;
  e.height = w->Spec().height;
  PushEvent(e);
}

namespace {

// The product is taken in 64 bits so that it cannot overflow, and the division drops the fraction
// toward zero: from 96 to 144 dpi, 101 becomes 151 and -5 becomes -7.
int Rescaled(int value, int to, int from) { return static_cast<int>(static_cast<int64_t>(value) * to / from); }

}  // namespace

void HeadlessDisplay::ChangeResolution(int dpi, bool scaleWindows) {
  // dpiY stands for the old resolution of both axes; 96 replaces it when it is not positive, which
  // also keeps Rescaled from dividing by zero.
  const int from = screen_.dpiY > 0 ? screen_.dpiY : 96;
  if (dpi <= 0 || dpi == from) return;
  screen_.dpiX = screen_.dpiY = dpi;
  if (scaleWindows) {
    for (int* v : {&screen_.x, &screen_.y, &screen_.width, &screen_.height}) *v = Rescaled(*v, dpi, from);
    for (HeadlessWindow* w : windows_) {
      w->SetPosition(Rescaled(w->spec_.x, dpi, from), Rescaled(w->spec_.y, dpi, from));
      w->SetSize(Rescaled(w->spec_.width, dpi, from), Rescaled(w->spec_.height, dpi, from));
    }
  }
  Event e;
  e.type = Event::Type::ResolutionChanged;
  PushEvent(e);
}

void HeadlessDisplay::UserClose(uint32_t id) {
  Event e;
  e.type = Event::Type::Close;
  e.window = id;
  PushEvent(e);
}

void HeadlessDisplay::UserMinimize(uint32_t id, bool reported) {
  HeadlessWindow* w = Find(id);
  if (w == nullptr) return;
  w->minimized_ = true;
  if (!reported) return;
  Event e;
  e.type = Event::Type::Minimized;
  e.window = id;
  PushEvent(e);
}

void HeadlessDisplay::UserDropFile(uint32_t id, const std::string& hostPath) {
  Event e;
  e.type = Event::Type::DropFile;
  e.window = id;
  e.text = hostPath;
  PushEvent(e);
}

Surface HeadlessDisplay::ComposeScreen() const {
  Surface screen(screen_.width, screen_.height, Rgb(0x80, 0x80, 0x80));
  // The list runs front to back, so walking it in reverse lets nearer windows paint over farther
  // ones.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    const HeadlessWindow* w = *it;
    if (!w->Spec().visible) continue;
    const Surface& px = w->Pixels();
    for (int y = 0; y < px.Height(); ++y) {
      int sy = w->Spec().y + y;
      if (sy < 0 || sy >= screen.Height()) continue;
      for (int x = 0; x < px.Width(); ++x) {
        int sx = w->Spec().x + x;
        if (sx >= 0 && sx < screen.Width()) screen.Set(sx, sy, px.At(x, y));
      }
    }
  }
  return screen;
}

void HeadlessDisplay::Forget(HeadlessWindow* w) { std::erase(windows_, w); }

void HeadlessDisplay::ToFront(HeadlessWindow* w) {
  // Taking the old entry out first keeps the window from being listed twice, which would make
  // ChangeResolution scale it twice.
  std::erase(windows_, w);
  windows_.insert(windows_.begin(), w);
}

}  // namespace display
