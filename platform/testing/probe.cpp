// Reading window state and queueing input for the headless display.
#include <stdexcept>

#include "platform/testing/driver.h"
#include "platform/testing/keymap.h"
#include "platform/testing/png_writer.h"
#include "platform/win/geometry.h"
#include "platform/win/host_windows.h"
#include "platform/win/switch_list.h"
#include "platform/win/window_system.h"

namespace driver {

namespace {

// Reads window state and turns test actions into host events for the headless display. Queries go
// to the global window system by handle, while input, the cursor and the composed screen go
// through display_, which must be set before they are used. Pixel reads and pointer input share
// PlaceOf, which finds a window's host and its box on that host's surface, so both convert from
// y-up window coordinates in the same way. Injected input is only queued here; its effect shows
// once the program has taken the events. kNoPixel stands for any pixel that can't be read.
constexpr display::Pixel kNoPixel = 0xFF000000;

bool Matches(const win::Window& w, const WindowQuery& q) {
  if (q.className && w.cls && w.cls->name != win::ClassKey(q.className)) return false;
  if (q.text && w.text != *q.text) return false;
  if (q.id && w.id != *q.id) return false;
  if (q.parent != NULLHANDLE && w.parent != q.parent) return false;
  if (q.visibleOnly && !WinIsWindowVisible(w.handle)) return false;
  return true;
}

// Walks the tree parent first, and goes into the children even when the parent doesn't match. A
// query for a nested control therefore needs no matching ancestor, and a query with `parent` set
// still reaches that parent's direct children.
void Collect(HWND hwnd, const WindowQuery& q, std::vector<HWND>& out) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return;
  if (Matches(*w, q)) out.push_back(hwnd);
  for (HWND child : w->children) Collect(child, q, out);
}

// The top-level host of a window and the window's place on it.
struct Placement {
  win::Window* top = nullptr;
  display::Box box;
};

// A null `top` is the one sign of failure, whether the window is unknown or its top-level window
// has no host. Callers test only `top`, so it is cleared again when the host is missing.
Placement PlaceOf(HWND hwnd) {
  Placement p;
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return p;
  p.top = win::TopLevelOf(*w);
  if (!p.top || !p.top->host) {
    p.top = nullptr;
    return p;
  }
  // The top-level window's height is needed to flip its y-up rectangle into surface rows, which
  // count downwards.
  p.box = win::TopToSurface(win::RectInTop(*w), p.top->cy);
  return p;
}

// Drops every flag except Shift, Ctrl and Alt, so other KC_ bits passed by a test never reach the
// event.
uint16_t Modifiers(USHORT kc) { return static_cast<uint16_t>(kc & (KC_SHIFT | KC_CTRL | KC_ALT)); }

}  // namespace

std::vector<HWND> Probe::TopLevelWindows() const {
  std::vector<HWND> out;
  for (HWND h : win::System().topLevels)
    if (win::Window* w = win::FindWindow(h); w && w->Visible()) out.push_back(h);
  return out;
}

std::vector<HWND> Probe::FindWindows(const WindowQuery& query) const {
  std::vector<HWND> out;
  for (HWND top : win::System().topLevels) Collect(top, query, out);
  return out;
}

// Collects every match and then takes the first, so an ambiguous query gives no error; use
// FindWindows to check that a match is unique.
HWND Probe::FindWindow(const WindowQuery& query) const {
  std::vector<HWND> all = FindWindows(query);
  return all.empty() ? NULLHANDLE : all.front();
}

std::string Probe::Text(HWND hwnd) const {
  win::Window* w = win::FindWindow(hwnd);
  return w ? w->text : std::string();
}

bool Probe::Visible(HWND hwnd) const { return WinIsWindowVisible(hwnd) != FALSE; }
bool Probe::Enabled(HWND hwnd) const { return WinIsWindowEnabled(hwnd) != FALSE; }

RECTL Probe::Rect(HWND hwnd) const {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return {0, 0, 0, 0};
  // The right and top edges are exclusive: a window at (10, 5) sized 100 by 40 gives {10, 5, 110,
  // 45}.
  return {w->x, w->y, w->x + w->cx, w->y + w->cy};
}

RECTL Probe::ScreenRect(HWND hwnd) const {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return {0, 0, 0, 0};
  POINTL o = win::OriginOnScreen(*w);
  return {o.x, o.y, o.x + w->cx, o.y + w->cy};
}

HWND Probe::Focus() const { return WinQueryFocus(HWND_DESKTOP, FALSE); }
HWND Probe::Active() const { return WinQueryActiveWindow(HWND_DESKTOP, FALSE); }

display::Pixel Probe::PixelAt(HWND hwnd, LONG x, LONG y) const {
  Placement p = PlaceOf(hwnd);
  if (!p.top) return kNoPixel;
  // Needs no null check, because PlaceOf has just found the same handle.
  win::Window* w = win::FindWindow(hwnd);
  if (x < 0 || y < 0 || x >= w->cx || y >= w->cy) return kNoPixel;
  const display::Surface& s = p.top->host->Pixels();
  // The box's bottom is exclusive, hence the -1. With left 10, top 20 and bottom 50, window pixel
  // (0, 0) is surface pixel (10, 49) and (0, 29) is (10, 20).
  int sx = p.box.left + x, sy = p.box.bottom - 1 - y;
  if (sx < 0 || sy < 0 || sx >= s.Width() || sy >= s.Height()) return kNoPixel;
  return s.At(sx, sy);
}

display::Surface Probe::Pixels(HWND hwnd) const {
  Placement p = PlaceOf(hwnd);
  if (!p.top) return {};
  const display::Surface& s = p.top->host->Pixels();
  display::Surface out(p.box.Width(), p.box.Height());
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      // No flip here, unlike PixelAt: the result is a surface too, so row 0 is the window's top
      // row.
      int sx = p.box.left + x, sy = p.box.top + y;
      // A child may reach beyond its top-level surface. Those pixels become kNoPixel, so the
      // result keeps the window's full size.
      out.Set(x, y, sx >= 0 && sy >= 0 && sx < s.Width() && sy < s.Height() ? s.At(sx, sy) : kNoPixel);
    }
  return out;
}

bool Probe::SavePng(HWND topLevelOrDesktop, const std::string& path) const {
  if (topLevelOrDesktop == HWND_DESKTOP) return WritePng(display_->ComposeScreen(), path);
  display::HostWindow* host = win::HostWindowOf(topLevelOrDesktop);
  return host && WritePng(host->Pixels(), path);
}

const display::HeadlessWindow* Probe::Host(HWND topLevel) const {
  display::HostWindow* host = win::HostWindowOf(topLevel);
  return host ? display_->Find(host->Id()) : nullptr;
}

std::vector<SWCNTRL> Probe::SwitchList() const { return win::SwitchEntries(); }

// The recorder is shared by the whole process, so tones stay in this list until ClearRecordedTones
// is called.
std::vector<vexlor::kernel::Tone> Probe::Tones() const { return vexlor::kernel::RecordedTones(); }

display::Cursor Probe::Cursor() const { return display_->CurrentCursor(); }

// ---- Input ---------------------------------------------------------------

namespace {
display::Event KeyEvent(USHORT vk, USHORT modifiers) {
  KeyInfo k = KeyForVirtualKey(vk);
  display::Event e;
  e.type = display::Event::Type::Key;
  e.virtualKey = vk;
  e.scanCode = k.scanCode;
  e.character = k.character;
  e.modifiers = Modifiers(modifiers);
  return e;
}
}  // namespace

void Probe::KeyDown(USHORT vk, USHORT modifiers, bool repeat) {
  display::Event e = KeyEvent(vk, modifiers);
  e.repeat = repeat;
  display_->PushEvent(e);
  // Space is the only key sent by virtual key that also types text; other characters must go
  // through Char to produce a Text event.
  if (vk == VK_SPACE && !(modifiers & (KC_CTRL | KC_ALT))) {
    display::Event t;
    t.type = display::Event::Type::Text;
    t.text.push_back(' ');  // not = " ": GCC 12 under ASan warns falsely (-Wrestrict)
    display_->PushEvent(t);
  }
}

void Probe::KeyUp(USHORT vk, USHORT modifiers) {
  display::Event e = KeyEvent(vk, modifiers);
  e.keyUp = true;
  display_->PushEvent(e);
}

void Probe::Key(USHORT vk, USHORT modifiers) {
  KeyDown(vk, modifiers);
  KeyUp(vk, modifiers);
}

void Probe::Char(char c, USHORT modifiers) {
  KeyInfo k = KeyForChar(c);
  // Shift is added before the event is built, so Char('O', KC_CTRL) sends key down and key up with
  // both Shift and Ctrl, and no text between them.
  if (k.shifted || (c >= 'A' && c <= 'Z')) modifiers |= KC_SHIFT;
  display::Event e;
  e.type = display::Event::Type::Key;
  e.virtualKey = k.virtualKey;
  e.scanCode = k.scanCode;
  e.character = k.character;
  e.modifiers = Modifiers(modifiers);
  display_->PushEvent(e);
  // X11 types the key's text with Alt held too, never with Ctrl.
  if (!(modifiers & KC_CTRL)) {
    display::Event t;
    t.type = display::Event::Type::Text;
    t.text = std::string(1, c);
    display_->PushEvent(t);
  }
  // The release reuses the press event, so its key codes and modifiers are the same.
  e.keyUp = true;
  display_->PushEvent(e);
}

void Probe::Type(const std::string& text) {
  for (char c : text) Char(c);
}

void Probe::PushMouse(HWND hwnd, LONG x, LONG y, display::Event::Type type, int button, bool up) {
  Placement p = PlaceOf(hwnd);
  // Throws rather than dropping the input, so a step aimed at a window without a host fails with a
  // message. The coordinates aren't checked against the window: a negative x gives a point left of
  // it, which is useful for drags under mouse capture.
  if (!p.top) throw std::runtime_error("mouse input for a window that is not shown");
  display::Event e;
  e.type = type;
  e.window = p.top->host->Id();
  e.x = p.box.left + x;
  e.y = p.box.bottom - 1 - y;
  e.button = button;
  e.buttonUp = up;
  display_->PushEvent(e);
}

void Probe::MouseMove(HWND hwnd, LONG x, LONG y) { PushMouse(hwnd, x, y, display::Event::Type::MouseMove, 0, false); }

void Probe::MouseDown(HWND hwnd, LONG x, LONG y, int button) {
  PushMouse(hwnd, x, y, display::Event::Type::MouseButton, button, false);
}

void Probe::MouseUp(HWND hwnd, LONG x, LONG y, int button) {
  PushMouse(hwnd, x, y, display::Event::Type::MouseButton, button, true);
}

void Probe::Wheel(HWND hwnd, LONG x, LONG y, int notchesUp, int notchesRight, USHORT modifiers) {
  Placement p = PlaceOf(hwnd);
  if (!p.top) throw std::runtime_error("wheel input for a window that is not shown");
  display::Event e;
  e.type = display::Event::Type::Wheel;
  e.window = p.top->host->Id();
  e.x = p.box.left + x;
  e.y = p.box.bottom - 1 - y;
  e.wheelX = notchesRight;
  e.wheelY = notchesUp;
  e.modifiers = modifiers;
  display_->PushEvent(e);
}

void Probe::Click(HWND hwnd, LONG x, LONG y) {
  // The delay is queued ahead of the press, so it also separates this click from one queued just
  // before it.
  Wait(static_cast<unsigned>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)) + 1);
  MouseDown(hwnd, x, y);
  MouseUp(hwnd, x, y);
}

void Probe::DoubleClick(HWND hwnd, LONG x, LONG y) {
  // Click's delay keeps the first press apart from earlier clicks; the second press follows with
  // no delay, so the two can pair up.
  Click(hwnd, x, y);
  MouseDown(hwnd, x, y);
  MouseUp(hwnd, x, y);
}

void Probe::CloseHost(HWND topLevel) {
  // Does nothing when the window has no host, as do the other host actions below, whereas mouse
  // input throws.
  if (display::HostWindow* host = win::HostWindowOf(topLevel)) display_->UserClose(host->Id());
}

void Probe::ResizeHost(HWND topLevel, LONG cx, LONG cy) {
  if (display::HostWindow* host = win::HostWindowOf(topLevel))
    display_->UserResize(host->Id(), static_cast<int>(cx), static_cast<int>(cy));
}

void Probe::MinimizeHost(HWND topLevel, bool reported) {
  if (display::HostWindow* host = win::HostWindowOf(topLevel)) display_->UserMinimize(host->Id(), reported);
}

void Probe::HostFocusGained(HWND topLevel) { PushHostEvent(topLevel, display::Event::Type::FocusGained); }

void Probe::HostFocusLost(HWND topLevel) { PushHostEvent(topLevel, display::Event::Type::FocusLost); }

void Probe::PushHostEvent(HWND topLevel, display::Event::Type type) {
  display::HostWindow* host = win::HostWindowOf(topLevel);
  if (host == nullptr) return;
  display::Event e;
  e.type = type;
  e.window = host->Id();
  display_->PushEvent(e);
}

// The delay takes its place in the queue, so the clock hasn't moved yet when this returns.
void Probe::Wait(unsigned ms) { display_->QueueDelay(ms); }

}  // namespace driver
