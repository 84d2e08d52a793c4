/*
 * Turns mouse and timer messages into scroll notifications for the owner and draws the bar from
 * its range and position. A press fixes the part under the pointer; moves, timer ticks and the
 * release are then judged against that part until it is cleared. Geometry is worked out afresh
 * from the window's size on each use, in one coordinate along the bar that serves both directions.
 * Since the owner may destroy the bar while handling a notification, code that sends one must
 * check the result before touching members again.
 */
#include "platform/win/controls/scrollbar.h"

#include <algorithm>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"

namespace controls {

namespace {

// Serves both as the hit-test result and as the press state, where None means no button is held.
enum class Part { None, LineBack, LineForward, PageBack, PageForward, Slider };

USHORT CommandOf(Part part) {
  switch (part) {
    case Part::LineBack: return SB_LINEUP;
    case Part::LineForward: return SB_LINEDOWN;
    case Part::PageBack: return SB_PAGEUP;
    case Part::PageForward: return SB_PAGEDOWN;
    // None and Slider have no repeating command; ButtonDown and Timer turn them away before
    // asking.
    default: return 0;
  }
}

// Positions along the bar are measured from its "back" end: the top of a
// vertical bar, the left end of a horizontal one.
struct Span {
  LONG begin = 0;
  LONG end = 0;
  // The end is exclusive, so neighbouring parts do not overlap: a slider from 40 to 60 holds 40
  // but not 60.
  bool Contains(LONG t) const { return t >= begin && t < end; }
};

class ScrollBar {
 public:
  explicit ScrollBar(HWND hwnd) : hwnd_(hwnd), vertical_((WindowStyle(hwnd) & SBS_VERT) != 0) {}

  MRESULT SetScrollBar(SHORT pos, SHORT first, SHORT last);
  MRESULT SetPos(SHORT pos);
  MRESULT QueryPos() const { return MRFROMSHORT(static_cast<USHORT>(pos_)); }
  MRESULT QueryRange() const {
    return MRFROM2SHORT(static_cast<USHORT>(first_), static_cast<USHORT>(last_));
  }

  void ButtonDown(POINTL pt);
  bool MouseMove(POINTL pt);  // false when the bar is gone
  void ButtonUp(POINTL pt);
  void Timer(USHORT id);
  void Paint();
  void Invalidate() { WinInvalidateRect(hwnd_, nullptr, FALSE); }

 private:
  LONG Length() const;
  LONG Thickness() const;
  LONG Along(POINTL pt) const { return vertical_ ? Length() - pt.y : pt.x; }
  LONG ArrowSize() const;
  Span Shaft() const { return {ArrowSize(), Length() - ArrowSize()}; }
  LONG SliderSize() const;
  Span SliderAt(SHORT pos) const;
  SHORT PositionAtSliderStart(LONG start) const;
  Part PartAt(LONG t) const;
  RECTL ToRect(const Span& span) const;
  bool Enabled() const { return WinIsWindowEnabled(hwnd_) != FALSE; }
  // False when the owner destroyed the bar meanwhile (`this` is gone).
  bool Notify(USHORT command, SHORT position);
  void StopRepeat();
  void DrawArrow(HPS hps, const Span& span, bool back, bool pressed, bool enabled);

  HWND hwnd_;
  bool vertical_;
  SHORT pos_ = 0;
  SHORT first_ = 0;
  SHORT last_ = 0;

  Part pressed_ = Part::None;  // the part the button went down on
  bool overPressed_ = false;   // the pointer is still over that part
  LONG pointer_ = 0;           // the pointer along the bar while pressed
  LONG grab_ = 0;              // pointer offset into the slider while dragging
  SHORT trackPos_ = 0;         // the dragged slider's position
};

LONG ScrollBar::Length() const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  return vertical_ ? r.yTop - r.yBottom : r.xRight - r.xLeft;
}

LONG ScrollBar::Thickness() const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  return vertical_ ? r.xRight - r.xLeft : r.yTop - r.yBottom;
}

LONG ScrollBar::ArrowSize() const {
  LONG size = WinQuerySysValue(HWND_DESKTOP, vertical_ ? SV_CYVSCROLLARROW : SV_CXHSCROLLARROW);
  // Without a system value the arrows are as long as the bar is thick, hence square.
  if (size <= 0) size = Thickness();
  // At most half the bar each, so the arrows never overlap: a bar 20 long with 16 pixel arrows
  // gets two of 10 and an empty shaft.
  return std::clamp<LONG>(size, 0, Length() / 2);
}

LONG ScrollBar::SliderSize() const {
  LONG size = WinQuerySysValue(HWND_DESKTOP, vertical_ ? SV_CYVSLIDER : SV_CXHSLIDER);
  if (size <= 0) size = ArrowSize();
  const Span shaft = Shaft();
  return std::clamp<LONG>(size, 0, std::max<LONG>(shaft.end - shaft.begin, 0));
}

// Maps the range onto the travel, the shaft length less the slider. With a shaft from 16 to 116, a
// slider of 20 and a range of 0 to 10, position 3 gives offset 3 * 80 / 10 = 24, so the slider
// covers 40 to 60. An empty range puts it at the start.
Span ScrollBar::SliderAt(SHORT pos) const {
  const Span shaft = Shaft();
  const LONG travel = std::max<LONG>(shaft.end - shaft.begin - SliderSize(), 0);
  const LONG range = LONG{last_} - first_;
  const LONG offset = range > 0 ? (LONG{pos} - first_) * travel / range : 0;
  return {shaft.begin + offset, shaft.begin + offset + SliderSize()};
}

SHORT ScrollBar::PositionAtSliderStart(LONG start) const {
  const Span shaft = Shaft();
  const LONG travel = std::max<LONG>(shaft.end - shaft.begin - SliderSize(), 0);
  const LONG range = LONG{last_} - first_;
  // Guards the division below and covers a slider that has no room to move or no range.
  if (travel == 0 || range <= 0) return first_;
  const LONG offset = std::clamp<LONG>(start - shaft.begin, 0, travel);
  // Adding half the travel rounds to the nearest position. In the example at SliderAt, a start of
  // 43 gives (270 + 40) / 80 = 3, and 44 gives 4.
  return static_cast<SHORT>(first_ + (offset * range + travel / 2) / travel);
}

// The arrows are tested first, so what remains lies in the shaft. It measures against pos_, the
// position the owner set, not the one being dragged.
Part ScrollBar::PartAt(LONG t) const {
  const Span shaft = Shaft();
  if (t < shaft.begin) return Part::LineBack;
  if (t >= shaft.end) return Part::LineForward;
  const Span slider = SliderAt(pos_);
  if (slider.Contains(t)) return Part::Slider;
  return t < slider.begin ? Part::PageBack : Part::PageForward;
}

RECTL ScrollBar::ToRect(const Span& span) const {
  const LONG length = Length();
  const LONG thickness = Thickness();
  // A vertical bar counts from the top but the window from the bottom, so begin and end swap: 0 to
  // 16 in a bar 200 long becomes y 184 to 200.
  if (vertical_) return {0, length - span.end, thickness, length - span.begin};
  return {span.begin, 0, span.end, thickness};
}

MRESULT ScrollBar::SetScrollBar(SHORT pos, SHORT first, SHORT last) {
  first_ = first;
  // A last below first is raised to first, because std::clamp needs ordered limits, here and in
  // SetPos.
  last_ = std::max(first, last);
  pos_ = std::clamp(pos, first_, last_);
  Invalidate();
  return MRFROMSHORT(TRUE);
}

MRESULT ScrollBar::SetPos(SHORT pos) {
  const SHORT clamped = std::clamp(pos, first_, last_);
  // An owner that sets the same position again causes no repaint.
  if (clamped != pos_) {
    pos_ = clamped;
    Invalidate();
  }
  return MRFROMSHORT(TRUE);
}

// The window handle is copied first because the send may destroy this object. Afterwards the
// pointer is only compared with the window's current state, never followed. On false the caller
// must return without using a member.
bool ScrollBar::Notify(USHORT command, SHORT position) {
  const USHORT msg = vertical_ ? WM_VSCROLL : WM_HSCROLL;
  const HWND self = hwnd_;
  WinSendMsg(OwnerOf(self), msg, MPFROMSHORT(WindowId(self)),
             MPFROM2SHORT(static_cast<USHORT>(position), command));
  return StateOf<ScrollBar>(self) == this;
}

void ScrollBar::ButtonDown(POINTL pt) {
  // A second press while one is under way is ignored, so the part and the capture stay those of
  // the first.
  if (!Enabled() || pressed_ != Part::None) return;
  pointer_ = Along(pt);
  pressed_ = PartAt(pointer_);
  overPressed_ = true;
  WinSetCapture(HWND_DESKTOP, hwnd_);
  if (pressed_ == Part::Slider) {
    // Remembers where the slider was gripped so it does not jump to the pointer: a press at 45 on
    // a slider starting at 40 keeps 5. Neither a notification nor a timer starts here.
    grab_ = pointer_ - SliderAt(pos_).begin;
    trackPos_ = pos_;
    Invalidate();
    return;
  }
  // The press state and capture are complete before the owner is called, as it may send messages
  // back to the bar. The timer starts only after this first step, with the longer-lived question
  // of whether the bar still exists settled.
  if (!Notify(CommandOf(pressed_), pos_)) return;
  WinStartTimer(AnchorBlock(), hwnd_, kScrollRepeatTimer,
                static_cast<USHORT>(std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE), 1)));
  Invalidate();
}

bool ScrollBar::MouseMove(POINTL pt) {
  if (pressed_ == Part::None) return true;
  pointer_ = Along(pt);
  if (pressed_ == Part::Slider) {
    const SHORT pos = PositionAtSliderStart(pointer_ - grab_);
    // The owner hears of a new position, not of each pixel moved. pos_ stays as it is during the
    // drag; only trackPos_ follows.
    if (pos != trackPos_) {
      trackPos_ = pos;
      Invalidate();
      return Notify(SB_SLIDERTRACK, trackPos_);
    }
    return true;
  }
  // Leaving the pressed part releases its look and pauses the repeat, but the press goes on and
  // resumes when the pointer returns.
  const bool over = PartAt(pointer_) == pressed_;
  if (over != overPressed_) {
    overPressed_ = over;
    Invalidate();
  }
  return true;
}

void ScrollBar::Timer(USHORT id) {
  if (id != kScrollRepeatTimer) return;
  // Stops a tick that comes when nothing repeats, for instance when the button was released while
  // ButtonDown was still notifying and the timer was started afterwards.
  if (pressed_ == Part::None || pressed_ == Part::Slider) {
    WinStopTimer(AnchorBlock(), hwnd_, kScrollRepeatTimer);
    return;
  }
  // The shaft repeats only while the slider has not reached the pointer.
  overPressed_ = PartAt(pointer_) == pressed_;
  // The test is fresh on each tick since the owner may have moved the slider. With the pointer at
  // 70, paging forward from 40 to 60 ends once the slider covers 60 to 80, as the pointer is then
  // on the slider.
  if (overPressed_ && !Notify(CommandOf(pressed_), pos_)) return;
  // Starting the same timer again replaces the first delay with the repeat rate. It also runs
  // while the pointer is off the part, so the repeat can resume.
  WinStartTimer(AnchorBlock(), hwnd_, kScrollRepeatTimer,
                static_cast<USHORT>(std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE), 1)));
}

void ScrollBar::StopRepeat() {
  WinStopTimer(AnchorBlock(), hwnd_, kScrollRepeatTimer);
  // Gives up the capture only if this bar still holds it, so as not to take it from another
  // window.
  if (WinQueryCapture(HWND_DESKTOP, FALSE) == hwnd_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

void ScrollBar::ButtonUp(POINTL pt) {
  if (pressed_ == Part::None) return;
  // The release point counts as a last move, so a final SB_SLIDERTRACK can go out before the
  // closing notifications.
  if (!MouseMove(pt)) return;
  const Part released = pressed_;
  // The press is cleared before the owner is told, so messages it sends back meet an idle bar; the
  // local copy keeps what was released.
  pressed_ = Part::None;
  StopRepeat();
  Invalidate();
  if (released == Part::Slider && !Notify(SB_SLIDERPOSITION, trackPos_)) return;
  Notify(SB_ENDSCROLL, released == Part::Slider ? trackPos_ : pos_);
}

// Stacks rows widening by two pixels from the point, 1, 3, 5 and 7 for a 16 pixel box, where rows
// is 4. The back flag mirrors the offset, so the point faces the nearer end of the bar.
void ScrollBar::DrawArrow(HPS hps, const Span& span, bool back, bool pressed, bool enabled) {
  const RECTL box = ToRect(span);
  DrawBevel(hps, box, pressed);
  const LONG cx = (box.xLeft + box.xRight) / 2;
  const LONG cy = (box.yBottom + box.yTop) / 2;
  const LONG rows = std::max<LONG>(std::min(box.xRight - box.xLeft, box.yTop - box.yBottom) / 4, 1);
  const COLOR color = enabled ? kTextColor : kShadowColor;
  for (LONG k = 0; k < rows; ++k) {
    // Row k of the triangle, k = 0 at its point.
    const LONG from = -k;
    const LONG to = k + 1;
    const LONG at = rows / 2 - k;
    if (vertical_) {
      const LONG y = back ? cy + at : cy - at;
      FillBox(hps, cx + from, y, cx + to, y + 1, color);
    } else {
      const LONG x = back ? cx - at : cx + at;
      FillBox(hps, x, cy + from, x + 1, cy + to, color);
    }
  }
}

void ScrollBar::Paint() {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  const bool enabled = Enabled();
  const Span shaft = Shaft();
  const RECTL shaftBox = ToRect(shaft);
  FillBox(hps, shaftBox, kLightColor);
  OutlineBox(hps, shaftBox, kShadowColor);
  DrawArrow(hps, {0, shaft.begin}, true, pressed_ == Part::LineBack && overPressed_, enabled);
  DrawArrow(hps, {shaft.end, Length()}, false, pressed_ == Part::LineForward && overPressed_, enabled);
  if (enabled) {
    // A drag shows its own position, which the owner may not have accepted yet; otherwise the
    // owner's position is drawn.
    const Span slider = SliderAt(pressed_ == Part::Slider ? trackPos_ : pos_);
    if (slider.end > slider.begin) {
      const RECTL box = ToRect(slider);
      DrawBevel(hps, box, false);
      OutlineBox(hps, box, kTextColor);
    }
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT ScrollBarWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  ScrollBar* bar = StateOf<ScrollBar>(hwnd);
  switch (msg) {
    case WM_CREATE:
      AttachState<ScrollBar>(hwnd, hwnd);
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<ScrollBar>(hwnd);
      return nullptr;
  }
  // Messages can arrive before WM_CREATE has attached the state or after WM_DESTROY has removed
  // it.
  if (bar == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case SBM_SETSCROLLBAR:
      return bar->SetScrollBar(static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT1FROMMP(mp2)),
                               static_cast<SHORT>(SHORT2FROMMP(mp2)));
    case SBM_SETPOS:
      return bar->SetPos(static_cast<SHORT>(SHORT1FROMMP(mp1)));
    case SBM_QUERYPOS:
      return bar->QueryPos();
    case SBM_QUERYRANGE:
      return bar->QueryRange();
    case WM_BUTTON1DOWN:
    // The second press of a quick pair comes as a double click and must scroll like the first.
    case WM_BUTTON1DBLCLK:
      bar->ButtonDown(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      bar->MouseMove(MousePoint(mp1));
      // The bar may be gone after MouseMove, so only the window handle is used from here.
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP:
      bar->ButtonUp(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_TIMER:
      bar->Timer(SHORT1FROMMP(mp1));
      return nullptr;
    case WM_PAINT:
      bar->Paint();
      return nullptr;
    case WM_ENABLE:
    // No size is stored, so a repaint is enough to adapt to a new one.
    case WM_SIZE:
      bar->Invalidate();
      return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
