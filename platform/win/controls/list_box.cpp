/*
 * Handles the messages of a list window by passing them to a ListBox object, attached to the
 * window at WM_CREATE and detached at WM_DESTROY. The object keeps the items, a selected index and
 * the index of the top row; painting and hit testing derive every row position from that top
 * index, with y growing upwards. Keys, mouse actions and select messages meet in Choose, which
 * scrolls the item into view, moves the selection and then tells the owner. The owner may destroy
 * the window while it is being told, so the scrolling and choosing methods return false in that
 * case and their callers must then leave the object alone.
 */
#include "platform/win/controls/list_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/list_items.h"

namespace controls {

namespace {

constexpr COLOR kListColor = CLR_WHITE;
constexpr LONG kTextIndent = 2;

// Negative LIT_ codes travel as their 16-bit pattern, -1 as 0xFFFF, so a caller must read the
// result back as a SHORT.
MRESULT IndexResult(SHORT index) { return MRFROMSHORT(static_cast<USHORT>(index)); }

// An empty text gives 0, which is apart from the printable characters that Key searches for.
unsigned char FoldedFirst(const std::string& text) { return text.empty() ? 0 : Folded(text[0]); }

class ListBox {
 public:
  explicit ListBox(HWND hwnd) : hwnd_(hwnd) {}

  void Create();
  void Layout();

  MRESULT Insert(SHORT where, PCSZ text);
  MRESULT DeleteItem(SHORT index);
  MRESULT DeleteAll();
  MRESULT SelectItem(SHORT index, bool select);
  MRESULT QuerySelection() const { return IndexResult(selected_); }
  MRESULT QueryItemText(SHORT index, SHORT cchMax, PSZ buffer) const;
  MRESULT QueryItemTextLength(SHORT index) const;
  MRESULT SetItemText(SHORT index, PCSZ text);
  MRESULT SetItemHandle(SHORT index, ULONG handle);
  MRESULT QueryItemHandle(SHORT index) const;
  MRESULT SetTopIndex(SHORT index);
  MRESULT QueryTopIndex() const { return IndexResult(Count() > 0 ? static_cast<SHORT>(top_) : LIT_NONE); }
  MRESULT QueryCount() const { return MRFROMSHORT(static_cast<USHORT>(Count())); }

  void Scrolled(USHORT command, SHORT position);  // WM_VSCROLL
  bool Key(const KeyStroke& key);
  void ButtonDown(POINTL pt);
  void DoubleClick(POINTL pt);
  void MouseMove(POINTL pt);
  void ButtonUp();
  void Focus(bool gained);
  void Enable();
  void Paint();

 private:
  SHORT Count() const { return static_cast<SHORT>(items_.Size()); }
  bool Valid(SHORT index) const { return index >= 0 && index < Count(); }
  bool Enabled() const { return WinIsWindowEnabled(hwnd_) != FALSE; }
  bool Focused() const { return WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd_; }
  RECTL ItemArea() const;
  LONG Rows() const;  // whole rows in view, at least 1
  // The highest top index that still fills the view: 10 items with 4 rows give 6, and 0 means that
  // everything fits.
  SHORT MaxTop() const { return static_cast<SHORT>(std::max<LONG>(Count() - Rows(), 0)); }
  RECTL RowRect(SHORT index) const;
  SHORT RowAt(POINTL pt) const;  // the item under a point, or LIT_NONE
  void InvalidateRow(SHORT index);
  void InvalidateFrom(SHORT index);
  void UpdateBar();
  // Each returns false when the owner destroyed the list box meanwhile.
  bool Notify(USHORT code);
  bool ScrollTo(LONG top);
  bool ShowItem(SHORT index);
  bool Choose(SHORT index);  // select, bring into view, report
  SHORT NextWithInitial(unsigned char initial) const;

  HWND hwnd_;
  // A child window owned by the list, so its WM_VSCROLL messages come back here; its slider
  // mirrors top_.
  HWND bar_ = NULLHANDLE;
  ListItems items_;
  // Either LIT_NONE or a valid index. Insert and DeleteItem shift it so that it stays with the
  // same item.
  SHORT selected_ = LIT_NONE;
  // Stays between 0 and MaxTop(), so whatever lowers MaxTop() must also pull this back.
  SHORT top_ = 0;
  // Used as a divisor in the row arithmetic, so it must never be 0.
  LONG rowHeight_ = 1;
  // True while a drag begun by ButtonDown is going on; without it MouseMove does nothing.
  bool tracking_ = false;
};

// The row height has to be known before Layout, which divides by it. The bar is made with no size
// because Layout places it straight away.
void ListBox::Create() {
  const HPS hps = WinGetPS(hwnd_);
  rowHeight_ = std::max<LONG>(TextLineMetrics(hps).height, 1);
  WinReleasePS(hps);
  bar_ = WinCreateWindow(hwnd_, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, hwnd_, HWND_TOP,
                         FID_VERTSCROLL, nullptr, nullptr);
  Layout();
}

// The bar sits inside the right border and shrinks when the window is narrower than a normal bar.
// With a window 100 wide, a border of 1 and a bar of 16, it starts at x = 83.
void ListBox::Layout() {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  const SIZEL border = BorderSize();
  const LONG width =
      std::min<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), std::max<LONG>(r.xRight - 2 * border.cx, 0));
  WinSetWindowPos(bar_, NULLHANDLE, static_cast<SHORT>(r.xRight - border.cx - width), static_cast<SHORT>(border.cy),
                  static_cast<SHORT>(width), static_cast<SHORT>(std::max<LONG>(r.yTop - 2 * border.cy, 0)),
                  SWP_MOVE | SWP_SIZE);
  // A taller window shows more rows and so lowers MaxTop(). With 10 items and top 6, growing from
  // 4 to 7 rows moves the top to 3 instead of leaving blank rows at the end.
  top_ = std::min(top_, MaxTop());
  UpdateBar();
  WinInvalidateRect(hwnd_, nullptr, FALSE);
}

// The right edge is read from the bar's actual position, so the area follows whatever Layout did.
// The max calls keep the rectangle from turning inside out in a very small window.
RECTL ListBox::ItemArea() const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  SWP bar{};
  WinQueryWindowPos(bar_, &bar);
  const SIZEL border = BorderSize();
  return {border.cx, border.cy, std::max<LONG>(bar.x, border.cx), std::max<LONG>(r.yTop - border.cy, border.cy)};
}

// A row cut off at the bottom is not counted: a height of 50 with rows of 16 gives 3, although
// Paint draws part of a fourth. The minimum of 1 keeps paging moving.
LONG ListBox::Rows() const {
  const RECTL area = ItemArea();
  return std::max<LONG>((area.yTop - area.yBottom) / rowHeight_, 1);
}

// With the area's yTop at 99, rows of 16 and top_ 5, item 7 spans y 51 to 67. The result is not
// clipped and may lie outside the area, so callers intersect it themselves.
RECTL ListBox::RowRect(SHORT index) const {
  const RECTL area = ItemArea();
  const LONG top = area.yTop - (LONG{index} - top_) * rowHeight_;
  return {area.xLeft, top - rowHeight_, area.xRight, top};
}

SHORT ListBox::RowAt(POINTL pt) const {
  const RECTL area = ItemArea();
  if (pt.x < area.xLeft || pt.x >= area.xRight || pt.y < area.yBottom || pt.y >= area.yTop) return LIT_NONE;
  // yTop is exclusive, hence the -1. With yTop 99 and rows of 16, y 98 down to 83 is the first row
  // and y 82 starts the second.
  const LONG index = top_ + (area.yTop - 1 - pt.y) / rowHeight_;
  return index < Count() ? static_cast<SHORT>(index) : LIT_NONE;
}

void ListBox::InvalidateRow(SHORT index) {
  // LIT_NONE is dropped here, so callers can pass selected_ without testing it.
  if (!Valid(index)) return;
  RECTL row = RowRect(index);
  const RECTL area = ItemArea();
  if (!WinIntersectRect(NULLHANDLE, &row, &row, &area)) return;
  WinInvalidateRect(hwnd_, &row, FALSE);
}

// Inserting or removing an item shifts all the rows after it, so the area is repainted from that
// row to the bottom. For an index above the view the whole area is taken.
void ListBox::InvalidateFrom(SHORT index) {
  RECTL area = ItemArea();
  const LONG top = area.yTop - (LONG{index} - top_) * rowHeight_;
  if (top <= area.yBottom) return;  // below the view
  area.yTop = std::min(area.yTop, top);
  WinInvalidateRect(hwnd_, &area, FALSE);
}

void ListBox::UpdateBar() {
  const SHORT maxTop = MaxTop();
  WinSendMsg(bar_, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<USHORT>(top_)), MPFROM2SHORT(0, static_cast<USHORT>(maxTop)));
  // The bar is enabled only when there is something to scroll and the list itself is enabled. The
  // present state is compared first so that WinEnableWindow is called just for a real change.
  const bool scrollable = maxTop > 0 && Enabled();
  if ((WinIsWindowEnabled(bar_) != FALSE) != scrollable) WinEnableWindow(bar_, scrollable ? TRUE : FALSE);
}

bool ListBox::Notify(USHORT code) {
  // The handle is copied because the object may be gone when NotifyOwner returns, and hwnd_ could
  // then not be read. Afterwards `this` is only compared as an address, not followed.
  const HWND self = hwnd_;
  return NotifyOwner(self, code) && StateOf<ListBox>(self) == this;
}

// Takes a LONG so that callers can pass sums beyond either end and leave the clamping to this
// method. When the top does not change, nothing is repainted or reported. The notification comes
// last, once the state and the bar agree.
bool ListBox::ScrollTo(LONG top) {
  const auto clamped = static_cast<SHORT>(std::clamp<LONG>(top, 0, MaxTop()));
  if (clamped == top_) return true;
  top_ = clamped;
  WinSendMsg(bar_, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(top_)), nullptr);
  WinInvalidateRect(hwnd_, nullptr, FALSE);
  return Notify(LN_SCROLL);
}

bool ListBox::ShowItem(SHORT index) {
  if (!Valid(index)) return true;
  if (index < top_) return ScrollTo(index);
  // Makes the item the last whole row: item 9 with 4 rows gives top 6, showing 6 to 9.
  if (index >= top_ + Rows()) return ScrollTo(LONG{index} - Rows() + 1);
  return true;
}

bool ListBox::Choose(SHORT index) {
  if (!Valid(index)) return true;
  // Scrolling may already report LN_SCROLL, and the owner may destroy the list on it, so no member
  // may be touched after false. An item that is already selected is still brought into view, but
  // LN_SELECT is not sent again.
  if (!ShowItem(index)) return false;
  if (index == selected_) return true;
  InvalidateRow(selected_);
  selected_ = index;
  InvalidateRow(selected_);
  return Notify(LN_SELECT);
}

MRESULT ListBox::Insert(SHORT where, PCSZ text) {
  // The LIT_ position codes are negative, so only values below the lowest of them are rejected.
  if (where < LIT_SORTDESCENDING) return IndexResult(LIT_ERROR);
  if (items_.Full()) return IndexResult(LIT_MEMERROR);
  ListItem item{text != nullptr ? std::string(text) : std::string(), 0};
  size_t index = 0;
  if (where == LIT_SORTASCENDING || where == LIT_SORTDESCENDING)
    index = items_.InsertSorted(std::move(item), where == LIT_SORTDESCENDING);
  else
    index = items_.InsertAt(where == LIT_END ? items_.Size() : static_cast<size_t>(where), std::move(item));
  const auto at = static_cast<SHORT>(index);
  // An item inserted at or before the selection pushes it down: with 3 selected, inserting at 3
  // makes it 4. The same item stays selected, so the owner is not told.
  if (selected_ != LIT_NONE && at <= selected_) ++selected_;
  InvalidateFrom(at);
  UpdateBar();
  return IndexResult(at);
}

MRESULT ListBox::DeleteItem(SHORT index) {
  if (!Valid(index)) return QueryCount();
  items_.Erase(static_cast<size_t>(index));
  // The index follows its item: with 5 selected, deleting 2 leaves 4 selected, and deleting 5
  // leaves nothing selected.
  if (selected_ == index)
    selected_ = LIT_NONE;
  else if (selected_ > index)
    --selected_;
  InvalidateFrom(index);
  top_ = std::min(top_, MaxTop());
  UpdateBar();
  return QueryCount();
}

MRESULT ListBox::DeleteAll() {
  items_.Clear();
  selected_ = LIT_NONE;
  top_ = 0;
  tracking_ = false;
  WinInvalidateRect(hwnd_, nullptr, FALSE);
  UpdateBar();
  return MRFROMSHORT(TRUE);
}

// LIT_NONE clears the selection whatever `select` says, and so does deselecting the selected item.
// Deselecting another valid item changes nothing and still succeeds. The results of Notify and
// Choose can be ignored because no member is used after them.
MRESULT ListBox::SelectItem(SHORT index, bool select) {
  if (index == LIT_NONE || (!select && index == selected_ && Valid(index))) {
    if (selected_ == LIT_NONE) return MRFROMSHORT(TRUE);
    InvalidateRow(selected_);
    selected_ = LIT_NONE;
    Notify(LN_SELECT);
    return MRFROMSHORT(TRUE);
  }
  if (!Valid(index)) return MRFROMSHORT(FALSE);
  if (select) Choose(index);
  return MRFROMSHORT(TRUE);
}

// cchMax includes the terminating zero: "Hello" with cchMax 4 stores "Hel" and returns 3. The
// buffer is emptied before the index is checked, so a bad index still leaves a terminated string.
MRESULT ListBox::QueryItemText(SHORT index, SHORT cchMax, PSZ buffer) const {
  if (buffer == nullptr || cchMax <= 0) return MRFROMSHORT(0);
  buffer[0] = '\0';
  if (!Valid(index)) return MRFROMSHORT(0);
  const std::string& text = items_.At(static_cast<size_t>(index)).text;
  const size_t n = std::min(text.size(), static_cast<size_t>(cchMax - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return MRFROMSHORT(static_cast<USHORT>(n));
}

MRESULT ListBox::QueryItemTextLength(SHORT index) const {
  if (!Valid(index)) return IndexResult(LIT_ERROR);
  // The length leaves out the terminating zero, so a buffer needs one byte more. The cap keeps the
  // value positive when read as a SHORT, distinct from the negative LIT_ERROR.
  return MRFROMSHORT(static_cast<USHORT>(std::min<size_t>(items_.At(static_cast<size_t>(index)).text.size(), 0x7FFF)));
}

// The item keeps its place even if the list was filled in sorted order. A null text is stored as
// an empty one.
MRESULT ListBox::SetItemText(SHORT index, PCSZ text) {
  if (!Valid(index)) return MRFROMSHORT(FALSE);
  items_.At(static_cast<size_t>(index)).text = text != nullptr ? text : "";
  InvalidateRow(index);
  return MRFROMSHORT(TRUE);
}

MRESULT ListBox::SetItemHandle(SHORT index, ULONG handle) {
  if (!Valid(index)) return MRFROMSHORT(FALSE);
  items_.At(static_cast<size_t>(index)).handle = handle;
  return MRFROMSHORT(TRUE);
}

MRESULT ListBox::QueryItemHandle(SHORT index) const {
  // A bad index gives 0, the same answer as for an item whose handle was never set.
  if (!Valid(index)) return MRFROMLONG(0);
  return MRFROMLONG(items_.At(static_cast<size_t>(index)).handle);
}

MRESULT ListBox::SetTopIndex(SHORT index) {
  if (!Valid(index)) return MRFROMSHORT(FALSE);
  // ScrollTo clamps the index, so an item near the end may not reach the top: with 10 items and 4
  // rows, asking for 8 gives top 6 and still returns TRUE.
  ScrollTo(index);
  return MRFROMSHORT(TRUE);
}

// The position counts only for the slider commands. Steps past either end are harmless since
// ScrollTo clamps them.
void ListBox::Scrolled(USHORT command, SHORT position) {
  switch (command) {
    case SB_LINEUP: ScrollTo(LONG{top_} - 1); break;
    case SB_LINEDOWN: ScrollTo(LONG{top_} + 1); break;
    case SB_PAGEUP: ScrollTo(LONG{top_} - Rows()); break;
    case SB_PAGEDOWN: ScrollTo(LONG{top_} + Rows()); break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: ScrollTo(position); break;
    default: break;
  }
}

// Starts after the selection, wraps round and tries the selected item last, so typing the same
// letter again cycles through its matches. With 5 items and 3 selected the order is 4, 0, 1, 2, 3;
// with nothing selected (-1) it starts at 0.
SHORT ListBox::NextWithInitial(unsigned char initial) const {
  const SHORT count = Count();
  for (SHORT step = 1; step <= count; ++step) {
    const auto index = static_cast<SHORT>((LONG{selected_} + step + count) % count);
    if (FoldedFirst(items_.At(static_cast<size_t>(index)).text) == initial) return index;
  }
  return LIT_NONE;
}

// True means the key was used up; for false the window procedure hands the message to the default
// one.
bool ListBox::Key(const KeyStroke& key) {
  if (key.Up() || !Enabled()) return false;
  if (key.Modifiers() & (KC_CTRL | KC_ALT)) return false;
  const SHORT count = Count();
  // Where the movement keys start from: the selection, or the item just
  // above the top one so that Down selects the first item in view.
  const LONG from = selected_ != LIT_NONE ? selected_ : LONG{top_} - 1;
  // A page is one row less than the view, so one row of context remains: 4 rows move by 3.
  const LONG page = std::max<LONG>(Rows() - 1, 1);
  if (key.Virtual()) {
    LONG target = 0;
    switch (key.virtualKey) {
      // With nothing selected, the first press of an arrow or page key picks the top row instead
      // of moving from it.
      case VK_UP: target = selected_ != LIT_NONE ? from - 1 : top_; break;
      case VK_DOWN: target = from + 1; break;
      case VK_PAGEUP: target = selected_ != LIT_NONE ? from - page : top_; break;
      case VK_PAGEDOWN: target = selected_ != LIT_NONE ? from + page : top_; break;
      case VK_HOME: target = 0; break;
      case VK_END: target = count - 1; break;
      case VK_ENTER:
      case VK_NEWLINE: Notify(LN_ENTER); return true;
      default: return false;
    }
    // The count test is required: for an empty list the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (count > 0) Choose(static_cast<SHORT>(std::clamp<LONG>(target, 0, count - 1)));
    return true;
  }
  // Printable ASCII without the space. Such a key is used up even when no item matches.
  if (key.Char() && key.character > 0x20 && key.character < 0x7F) {
    const SHORT next = NextWithInitial(Folded(static_cast<char>(key.character)));
    if (next != LIT_NONE) Choose(next);
    return true;
  }
  return false;
}

void ListBox::ButtonDown(POINTL pt) {
  if (!Enabled()) return;
  if (!Focused()) {
    const HWND self = hwnd_;
    WinSetFocus(HWND_DESKTOP, self);
    if (StateOf<ListBox>(self) != this) return;  // the owner destroyed it on LN_SETFOCUS
  }
  // Set before Choose, whose notifications may destroy the object. The capture keeps mouse
  // messages coming when the drag leaves the window.
  tracking_ = true;
  WinSetCapture(HWND_DESKTOP, hwnd_);
  const SHORT row = RowAt(pt);
  if (row != LIT_NONE) Choose(row);
}

void ListBox::DoubleClick(POINTL pt) {
  if (!Enabled()) return;
  const SHORT row = RowAt(pt);
  if (row == LIT_NONE) return;
  // Choose also returns true for an item that is already selected, as it usually is after the
  // first click, so LN_ENTER still follows.
  if (!Choose(row)) return;
  Notify(LN_ENTER);
}

void ListBox::MouseMove(POINTL pt) {
  if (!tracking_ || Count() == 0) return;
  const RECTL area = ItemArea();
  // Dragged past the top or the bottom: the list scrolls a row at a time.
  if (pt.y >= area.yTop) {
    if (!ScrollTo(LONG{top_} - 1)) return;
    // At the very top ScrollTo changes nothing and returns true, so the first item is still
    // chosen.
    Choose(top_);
    return;
  }
  if (pt.y < area.yBottom) {
    if (!ScrollTo(LONG{top_} + 1)) return;
    // Takes the lowest whole row, or the last item in a short list: 2 items in 5 rows give min(4,
    // 1) = 1.
    Choose(static_cast<SHORT>(std::min<LONG>(LONG{top_} + Rows() - 1, Count() - 1)));
    return;
  }
  // Clamping x lets a drag that strays sideways go on following the rows by height.
  const SHORT row = RowAt({std::clamp<LONG>(pt.x, area.xLeft, area.xRight - 1), pt.y});
  if (row != LIT_NONE) Choose(row);
}

// Also ends a drag when the focus is lost or the list is disabled. The capture is released only if
// this window still holds it, so another window's capture is left alone.
void ListBox::ButtonUp() {
  if (!tracking_) return;
  tracking_ = false;
  if (WinQueryCapture(HWND_DESKTOP, FALSE) == hwnd_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

void ListBox::Focus(bool gained) {
  if (!gained) ButtonUp();
  // The focus outline is on the selected row, or on the top one without a selection, so that row
  // must be redrawn both when the focus comes and when it goes.
  InvalidateRow(selected_ != LIT_NONE ? selected_ : top_);
  Notify(gained ? LN_SETFOCUS : LN_KILLFOCUS);
}

// Text colour and the bar's state both depend on whether the list is enabled, so both are
// refreshed.
void ListBox::Enable() {
  if (!Enabled()) ButtonUp();
  UpdateBar();
  WinInvalidateRect(hwnd_, nullptr, FALSE);
}

// An item shows as one line: a control character (a line break in a host
// file name, say) shows as "?", as a terminal's listing shows it, instead
// of ending or hiding part of the text.
std::string OneLine(const std::string& text) {
  std::string shown = text;
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8, would otherwise be
  // negative and become "?".
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

// Invalidation here does not ask for erasing, so this must fill the whole item area itself: rows
// first, then the blank part, and the focus outline last so that nothing covers it.
void ListBox::Paint() {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL whole{};
  WinQueryWindowRect(hwnd_, &whole);
  OutlineBox(hps, whole, kShadowColor);
  const RECTL area = ItemArea();
  RECTL todo{};
  if (!WinIntersectRect(NULLHANDLE, &todo, &update, &area)) {
    WinEndPaint(hps);
    return;
  }
  const bool enabled = Enabled();
  const bool focused = Focused();
  // Only the rows that meet the area to paint.
  const LONG first = top_ + (area.yTop - todo.yTop) / rowHeight_;
  // Rounds up to include a row that is only touched. With top_ 0, yTop 99, rows of 16 and y 50 to
  // 80 to paint, rows 1 to 3 are drawn if they exist. If the list ends earlier, the loop may not
  // run at all.
  const LONG last = std::min<LONG>(top_ + (area.yTop - todo.yBottom + rowHeight_ - 1) / rowHeight_, Count()) - 1;
  for (LONG index = first; index <= last; ++index) {
    const auto row = static_cast<SHORT>(index);
    RECTL box = RowRect(row);
    const bool selected = row == selected_;
    const COLOR back = selected ? kHighlightColor : kListColor;
    const COLOR ink = !enabled ? kDisabledTextColor : selected ? kHighlightTextColor : kTextColor;
    RECTL fill{};
    // The fill is clipped so that a partly visible bottom row does not paint over the border.
    if (WinIntersectRect(NULLHANDLE, &fill, &box, &area)) FillBox(hps, fill, back);
    const std::string text = OneLine(items_.At(static_cast<size_t>(row)).text);
    if (!text.empty()) {
      RECTL line{box.xLeft + kTextIndent, box.yBottom, box.xRight, box.yTop};
      WinDrawText(hps, static_cast<SHORT>(std::min<size_t>(text.size(), 0x7FFF)), text.c_str(), &line, ink, back,
                  DT_LEFT | DT_VCENTER);
    }
  }
  // Below the last item the list is empty.
  const LONG emptyTop = area.yTop - (std::max<LONG>(last + 1, first) - top_) * rowHeight_;
  if (emptyTop > todo.yBottom) FillBox(hps, todo.xLeft, todo.yBottom, todo.xRight, std::min(emptyTop, todo.yTop), kListColor);
  if (focused) {
    const SHORT cursor = selected_ != LIT_NONE ? selected_ : top_;
    // An empty list has no row to outline, so the place of its first row is used to show the
    // focus.
    RECTL box = Valid(cursor) ? RowRect(cursor) : RECTL{area.xLeft, area.yTop - rowHeight_, area.xRight, area.yTop};
    if (WinIntersectRect(NULLHANDLE, &box, &box, &area))
      OutlineBox(hps, box, cursor == selected_ ? kHighlightTextColor : kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT ListBoxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  ListBox* list = StateOf<ListBox>(hwnd);
  switch (msg) {
    case WM_CREATE:
      AttachState<ListBox>(hwnd, hwnd)->Create();
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<ListBox>(hwnd);
      return nullptr;
  }
  // Messages can arrive before WM_CREATE has attached the object or after WM_DESTROY has detached
  // it.
  if (list == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  switch (msg) {
    case LM_INSERTITEM: return list->Insert(index, static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case LM_DELETEITEM: return list->DeleteItem(index);
    case LM_DELETEALL: return list->DeleteAll();
    case LM_SELECTITEM: return list->SelectItem(index, SHORT1FROMMP(mp2) != FALSE);
    case LM_QUERYSELECTION: return list->QuerySelection();
    case LM_QUERYITEMTEXT:
      return list->QueryItemText(index, static_cast<SHORT>(SHORT2FROMMP(mp1)), static_cast<PSZ>(PVOIDFROMMP(mp2)));
    case LM_QUERYITEMTEXTLENGTH: return list->QueryItemTextLength(index);
    case LM_SETITEMTEXT: return list->SetItemText(index, static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case LM_SETITEMHANDLE: return list->SetItemHandle(index, LONGFROMMP(mp2));
    case LM_QUERYITEMHANDLE: return list->QueryItemHandle(index);
    case LM_SETTOPINDEX: return list->SetTopIndex(index);
    case LM_QUERYTOPINDEX: return list->QueryTopIndex();
    case LM_QUERYITEMCOUNT: return list->QueryCount();
    case WM_VSCROLL:
      // mp2 carries the slider position in its low half and the command in its high half.
      list->Scrolled(SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2)));
      return nullptr;
    case WM_CHAR:
      if (list->Key(KeyFromMessage(mp1, mp2))) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1DOWN:
      list->ButtonDown(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DBLCLK:
      list->DoubleClick(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      list->MouseMove(MousePoint(mp1));
      // The list may have been destroyed during the drag, so from here on only the handle and the
      // message's own values are used.
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP:
      list->ButtonUp();
      return MRFROMSHORT(TRUE);
    case WM_SETFOCUS:
      list->Focus(SHORT1FROMMP(mp2) != FALSE);
      return nullptr;
    case WM_ENABLE:
      list->Enable();
      return nullptr;
    case WM_SIZE:
      list->Layout();
      return nullptr;
    case WM_PAINT:
      list->Paint();
      return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
