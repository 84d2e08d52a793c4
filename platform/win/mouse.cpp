// Mouse events: the window under the pointer (or the capture window) gets
// WM_MOUSEMOVE and the button messages with the position in its own
// coordinates.  A press activates the top-level window it falls in.
//
// The wheel, as later versions of the platform turn it: a notch over a
// window with a vertical scroll bar (the bar itself, or a window whose
// frame, or any window up the parent chain, has one, as a frame control or
// as a shown child) is three SB_LINEUP or
// SB_LINEDOWN notifications of that bar and an SB_ENDSCROLL, posted to the
// bar's owner as if its arrow had been clicked; a horizontal wheel, or the
// vertical wheel with Shift held, does the same with the horizontal bar
// (SB_LINELEFT, SB_LINERIGHT).  A disabled bar sends nothing, as it does
// for clicks.
#include "platform/win/mouse.h"

#include <cstdlib>

#include "platform/win/geometry.h"
#include "platform/win/host_windows.h"
#include "platform/win/queue.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

bool InputBlocked(const Window& w) {
  for (const Window* cur = &w; cur; cur = FindWindow(cur->parent))
    if (cur->Disabled()) return true;
  return false;
}

USHORT ButtonMessage(int button, bool up, bool dbl) {
  if (button == 1) return up ? WM_BUTTON1UP : dbl ? WM_BUTTON1DBLCLK : WM_BUTTON1DOWN;
  if (button == 2 || button == 3) return up ? WM_BUTTON2UP : dbl ? WM_BUTTON2DBLCLK : WM_BUTTON2DOWN;
  return WM_NULL;
}

// Whether this press completes a double click: the same window, within the
// double-click time and distance of the last press that did not itself end
// a double click.
bool IsDoubleClick(HWND target, POINTL screen) {
  WindowSystem& ws = System();
  uint64_t now = Now();
  bool dbl = !ws.lastDownWasDouble && ws.lastDownWindow == target &&
             now - ws.lastDownTime <= static_cast<uint64_t>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)) &&
             std::abs(screen.x - ws.lastDownX) <= WinQuerySysValue(HWND_DESKTOP, SV_CXDBLCLK) &&
             std::abs(screen.y - ws.lastDownY) <= WinQuerySysValue(HWND_DESKTOP, SV_CYDBLCLK);
  ws.lastDownWindow = target;
  ws.lastDownTime = now;
  ws.lastDownX = screen.x;
  ws.lastDownY = screen.y;
  ws.lastDownWasDouble = dbl;
  return dbl;
}

// The front-most shown, enabled frame owned (through its owner chain) by a
// window of `top`, made active.
void ActivateOwnedDialog(Window& top) {
  for (HWND h : System().topLevels) {
    Window* f = FindWindow(h);
    if (!f || f == &top || !f->Visible() || f->Disabled()) continue;
    for (Window* o = FindWindow(f->owner); o; o = FindWindow(o->owner)) {
      if (TopLevelOf(*o) == &top) {
        WinSetActiveWindow(HWND_DESKTOP, h);
        return;
      }
    }
  }
}

constexpr int kWheelLines = 3;  // line steps per notch

bool IsScrollBar(const Window& w, bool vertical) {
  return w.cls == FindClass(WC_SCROLLBAR) && ((w.style & SBS_VERT) != 0) == vertical;
}

// A shown scroll bar of that direction among the window's children.
Window* ChildBar(const Window& w, bool vertical) {
  for (HWND child : w.children) {
    Window* c = FindWindow(child);
    if (c && IsScrollBar(*c, vertical) && c->Visible()) return c;
  }
  return nullptr;
}

// The scroll bar that a wheel over `w` turns: `w` itself when it is one,
// else the nearest window up the parent chain with such a bar (a frame's
// FID_VERTSCROLL or FID_HORZSCROLL, or a shown bar among its children, as
// a window that scrolls with a bar of its own has).
Window* WheelBar(Window& w, bool vertical) {
  const USHORT id = vertical ? FID_VERTSCROLL : FID_HORZSCROLL;
  for (Window* cur = &w; cur; cur = FindWindow(cur->parent)) {
    if (IsScrollBar(*cur, vertical)) return cur;
    Window* bar = FindWindow(WinWindowFromID(cur->handle, id));
    if (bar && IsScrollBar(*bar, vertical)) return bar;
    if (Window* child = ChildBar(*cur, vertical)) return child;
  }
  return nullptr;
}

// `notches` (positive: back, i.e. up or left) as line steps of the bar.
void TurnBar(Window& bar, bool vertical, int notches) {
  if (notches == 0 || bar.Disabled()) return;
  const USHORT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
  const USHORT command = notches > 0 ? SB_LINEUP : SB_LINEDOWN;  // SB_LINELEFT, SB_LINERIGHT
  const MPARAM mp1 = MPFROMSHORT(bar.id);
  const auto pos = SHORT1FROMMR(WinSendMsg(bar.handle, SBM_QUERYPOS, nullptr, nullptr));
  for (int n = std::abs(notches) * kWheelLines; n > 0; --n) Enqueue(bar.owner, msg, mp1, MPFROM2SHORT(pos, command));
  Enqueue(bar.owner, msg, mp1, MPFROM2SHORT(pos, SB_ENDSCROLL));
}

}  // namespace

void HandleWheelEvent(const display::Event& event) {
  Window* top = TopLevelOfHost(event.window);
  if (!top) return;
  const POINTL inTop{event.x, top->cy - 1 - event.y};
  Window* target = FindWindow(System().capture);
  if (!target) target = WindowAtPoint(*top, inTop);
  if (!target || InputBlocked(*target)) return;
  const bool shift = (event.modifiers & KC_SHIFT) != 0;
  const int vertical = shift ? 0 : event.wheelY;
  // Shift turns the vertical wheel sideways; up is left.
  const int horizontal = shift ? event.wheelY - event.wheelX : -event.wheelX;
  const HWND targetHandle = target->handle;
  if (Window* bar = WheelBar(*target, true); bar && vertical != 0) TurnBar(*bar, true, vertical);
  target = FindWindow(targetHandle);
  if (!target) return;
  if (Window* bar = WheelBar(*target, false); bar && horizontal != 0) TurnBar(*bar, false, horizontal);
}

void HandleMouseEvent(const display::Event& event) {
  WindowSystem& ws = System();
  Window* top = TopLevelOfHost(event.window);
  if (!top) return;
  // Surface row r holds the pixels whose bottom edge is at y = height - 1 - r.
  POINTL inTop{event.x, top->cy - 1 - event.y};
  POINTL screen{inTop.x + top->x, inTop.y + top->y};

  Window* target = FindWindow(ws.capture);
  bool press = event.type == display::Event::Type::MouseButton && !event.buttonUp;
  if (!target) {
    target = WindowAtPoint(*top, inTop);
    if (InputBlocked(*target)) {
      // A press on a window disabled by a modal dialog brings the dialog up.
      if (press) ActivateOwnedDialog(*top);
      return;
    }
  }
  const HWND targetHandle = target->handle;
  if (press && !ws.capture && top->handle != ws.active) WinSetActiveWindow(HWND_DESKTOP, top->handle);
  target = FindWindow(targetHandle);
  if (!target) return;  // activation destroyed it

  POINTL origin = OriginOnScreen(*target);
  auto x = static_cast<USHORT>(static_cast<SHORT>(screen.x - origin.x));
  auto y = static_cast<USHORT>(static_cast<SHORT>(screen.y - origin.y));
  MPARAM mp1 = MPFROM2SHORT(x, y);
  MPARAM mp2 = MPFROM2SHORT(0, static_cast<USHORT>(event.modifiers & (KC_SHIFT | KC_CTRL | KC_ALT)));
  if (event.type == display::Event::Type::MouseMove) {
    Enqueue(target->handle, WM_MOUSEMOVE, mp1, mp2);
    return;
  }
  bool dbl = press && event.button == 1 && IsDoubleClick(target->handle, screen);
  USHORT msg = ButtonMessage(event.button, event.buttonUp, dbl);
  if (msg != WM_NULL) Enqueue(target->handle, msg, mp1, mp2);
}

}  // namespace win
