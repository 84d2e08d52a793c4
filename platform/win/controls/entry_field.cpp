/*
 * Runs a one-line text field: the window procedure unpacks each message and hands it to the
 * EntryField record attached to the window from WM_CREATE to WM_DESTROY. EntryText holds the text,
 * cursor and selection in byte offsets, and the field adds pixel positions, scrolling, blinking,
 * mouse tracking and painting. Edits by key, clipboard or a new limit go through Apply, which
 * stores the window text, brings the cursor into view and tells the owner; plain cursor moves go
 * through CursorMoved alone. The owner may destroy the field during a notification, so code after
 * one must check the result or touch no member.
 */
#include "platform/win/controls/entry_field.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/entry_text.h"

namespace controls {

namespace {

// The background of an editable text.
constexpr COLOR kFieldColor = CLR_WHITE;
// Scroll takes this off the visible width, so the bar still has room after the last character.
constexpr LONG kCursorWidth = 2;

// Cuts at the first CR or LF and turns tabs into spaces. A text that begins with a line break
// gives an empty line, which Paste treats as nothing to paste.
std::string FirstLine(const std::string& text) {
  const size_t end = text.find_first_of("\r\n");
  std::string line = end == std::string::npos ? text : text.substr(0, end);
  std::replace(line.begin(), line.end(), '\t', ' ');
  return line;
}

// Works on two scales: byte offsets into the text, and pixels from the text's start. Entry i of
// Positions() is the x of entry i of text_.Boundaries(), and text_.IndexOf turns an offset into
// that index.
class EntryField {
 public:
  explicit EntryField(HWND hwnd) : hwnd_(hwnd) {}

  void Create();
  void TextSet();  // WM_SETWINDOWPARAMS
  void StoreText();
  MRESULT SetTextLimit(SHORT limit);
  MRESULT SetSelection(USHORT anchor, USHORT cursor);
  MRESULT QuerySelection() const;
  MRESULT QueryChanged();
  MRESULT QueryFirstChar();
  void Cut();
  void Copy() const;
  void Paste();
  void Clear();

  bool Key(const KeyStroke& key);
  void ButtonDown(POINTL pt, bool shift);
  void DoubleClick(POINTL pt);
  void MouseMove(POINTL pt);
  void ButtonUp();
  void Focus(bool gained);
  void Enable(bool enabled);
  void Blink();
  void Resized() {
    Invalidate();
    Scroll();
  }
  void Paint();

 private:
  bool Focused() const { return WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd_; }
  bool Enabled() const { return WinIsWindowEnabled(hwnd_) != FALSE; }
  RECTL TextBox() const;
  const std::vector<LONG>& Positions();  // x of each boundary from the text's start
  size_t OffsetAt(LONG x);
  void Invalidate() { WinInvalidateRect(hwnd_, nullptr, FALSE); }
  // After the cursor moved: the view follows it, the cursor shows.  Both
  // return false when the owner destroyed the field on hearing of a scroll.
  bool CursorMoved();
  bool Scroll();
  // After an edit: the window text, EN_CHANGE.  False when the owner
  // destroyed the field in its notification.
  bool Apply(EditResult result);
  bool Notify(USHORT code);
  void StartBlinking();
  void StopBlinking();

  HWND hwnd_;
  EntryText text_;
  // Filled by Positions() on demand. Whoever changes the text must clear positionsValid_ before
  // the next measure, or the indexes no longer fit the boundaries.
  std::vector<LONG> positions_;
  bool positionsValid_ = false;
  LONG scroll_ = 0;  // pixels of the text left of the text box
  bool cursorOn_ = true;
  // A drag with the first mouse button is under way and the pointer was captured for it.
  bool selecting_ = false;
  // Set by edits and by a window text set from outside; cleared when EM_QUERYCHANGED reads it.
  bool changed_ = false;
  bool settingText_ = false;
};

RECTL EntryField::TextBox() const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  const bool margin = (WindowStyle(hwnd_) & ES_MARGIN) != 0;
  // Inside the border; up and down the text keeps all the height there
  // is, since a template may make the field just one line high.
  const LONG dx = margin ? 3 : 1;
  const LONG dy = margin ? 1 : 0;
  // In a field narrower than its margins the box becomes empty, not inverted: at width 4 with
  // ES_MARGIN the left edge is 3 and the right edge is raised from 1 to 3.
  return {r.xLeft + dx, r.yBottom + dy, std::max(r.xLeft + dx, r.xRight - dx),
          std::max(r.yBottom + dy, r.yTop - dy)};
}

const std::vector<LONG>& EntryField::Positions() {
  if (positionsValid_) return positions_;
  const std::vector<size_t>& bounds = text_.Boundaries();
  positions_.assign(bounds.size(), 0);
  const HPS hps = WinGetPS(hwnd_);
  const std::string& text = text_.Text();
  // Each character measured before a mark, since a line's trailing spaces
  // take no width of their own.
  const std::string mark = "|";
  const LONG markWidth = TextWidth(hps, mark);
  for (size_t i = 1; i < bounds.size(); ++i) {
    const std::string ch = text.substr(bounds[i - 1], bounds[i] - bounds[i - 1]);
    // If "|" is 3 wide and a space before it makes 7, the space counts 4, though alone it would
    // measure 0.
    positions_[i] = positions_[i - 1] + std::max<LONG>(TextWidth(hps, ch + mark) - markWidth, 0);
  }
  WinReleasePS(hps);
  positionsValid_ = true;
  return positions_;
}

size_t EntryField::OffsetAt(LONG x) {
  const std::vector<LONG>& xs = Positions();
  const LONG along = x - TextBox().xLeft + scroll_;
  // The boundary nearest the pointer: past the middle of a character is
  // after it.
  size_t best = 0;
  for (size_t i = 1; i < xs.size(); ++i) {
    // With boundaries at 0, 8 and 18 the middles are 4 and 13, so along = 5 gives the second
    // boundary. A point left of the text gives the first boundary, one past its end the last.
    if (along >= (xs[i - 1] + xs[i]) / 2) best = i;
  }
  return text_.Boundaries()[best];
}

bool EntryField::Scroll() {
  const std::vector<LONG>& xs = Positions();
  const RECTL box = TextBox();
  const LONG width = std::max<LONG>(box.xRight - box.xLeft - kCursorWidth, 1);
  const LONG at = xs[text_.IndexOf(text_.Cursor())];
  const LONG total = xs.back();
  const bool smooth = (WindowStyle(hwnd_) & ES_AUTOSCROLL) != 0;
  // Without ES_AUTOSCROLL the view jumps a third of its width beyond the cursor. With width 90,
  // total 400 and the cursor at 200, scroll goes from 0 to min(200 - 90 + 30, 310) = 140, which
  // shows the cursor at 60. With the style it goes to 110, leaving the cursor at the right edge.
  const LONG step = smooth ? 0 : width / 3;
  LONG scroll = scroll_;
  if (at < scroll) scroll = std::max<LONG>(at - step, 0);
  if (at > scroll + width) scroll = std::min(at - width + step, std::max<LONG>(total - width, 0));
  // No blank space is kept on the right while text lies hidden on the left.
  scroll = std::clamp<LONG>(scroll, 0, std::max<LONG>(std::max(total, at) - width, 0));
  // An unmoved view sends no EN_SCROLL, so the field is still there and the answer is true.
  if (scroll == scroll_) return true;
  scroll_ = scroll;
  Invalidate();
  return Notify(EN_SCROLL);
}

bool EntryField::CursorMoved() {
  cursorOn_ = true;
  if (Focused()) StartBlinking();  // a fresh phase: the cursor shows while it moves
  Invalidate();
  return Scroll();
}

bool EntryField::Notify(USHORT code) {
  // The handle is copied because the record may be gone after the call. The field counts as alive
  // only if its window still exists and still holds this same record; the comparison uses the
  // pointer without reading through it.
  const HWND self = hwnd_;
  return NotifyOwner(self, code) && StateOf<EntryField>(self) == this;
}

bool EntryField::Apply(EditResult result) {
  if (result == EditResult::Refused) WinAlarm(HWND_DESKTOP, WA_WARNING);
  // A refused edit, or one that changed nothing, still shows the cursor and scrolls to it, but
  // sends no EN_CHANGE.
  if (result != EditResult::Changed) return CursorMoved();
  // The order matters: the old positions are dropped before CursorMoved measures again, and the
  // window text is stored before any notification, so an owner that reads it on EN_SCROLL or
  // EN_CHANGE gets the new text.
  positionsValid_ = false;
  changed_ = true;
  StoreText();
  if (!CursorMoved()) return false;
  return Notify(EN_CHANGE);
}

void EntryField::StartBlinking() {
  // Held between 1 and 65535, since the timer takes a USHORT; a rate of 70000 would otherwise wrap
  // to 4464.
  const LONG rate = std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE), 1);
  WinStartTimer(AnchorBlock(), hwnd_, kCursorBlinkTimer, static_cast<USHORT>(std::min<LONG>(rate, 0xFFFF)));
}

void EntryField::StopBlinking() { WinStopTimer(AnchorBlock(), hwnd_, kCursorBlinkTimer); }

// Sets the window text to the field's own, without taking it back in.
void EntryField::StoreText() {
  // Setting the window text sends this window WM_SETWINDOWPARAMS. While the flag is up TextSet
  // ignores it; otherwise the field's own edit would reset the scroll and send a second EN_CHANGE.
  settingText_ = true;
  WinSetWindowText(hwnd_, text_.Text().c_str());
  settingText_ = false;
}

void EntryField::Create() {
  if (text_.SetText(WindowTextOf(hwnd_))) StoreText();
}

void EntryField::TextSet() {
  if (settingText_) return;
  if (text_.SetText(WindowTextOf(hwnd_))) StoreText();
  // Positions and scroll belong to the old text, so both are reset before CursorMoved uses them.
  positionsValid_ = false;
  changed_ = true;
  scroll_ = 0;
  if (CursorMoved()) Notify(EN_CHANGE);
}

MRESULT EntryField::SetTextLimit(SHORT limit) {
  // A negative limit would become a huge size_t in the cast below.
  if (limit < 0) return MRFROMSHORT(FALSE);
  if (text_.SetLimit(static_cast<size_t>(limit))) Apply(EditResult::Changed);
  return MRFROMSHORT(TRUE);
}

MRESULT EntryField::SetSelection(USHORT anchor, USHORT cursor) {
  text_.Select(anchor, cursor);
  CursorMoved();
  return MRFROMSHORT(TRUE);
}

MRESULT EntryField::QuerySelection() const {
  return MRFROM2SHORT(static_cast<USHORT>(text_.SelectionBegin()), static_cast<USHORT>(text_.SelectionEnd()));
}

// Reading clears the flag, so a second query without a change between answers FALSE.
MRESULT EntryField::QueryChanged() {
  const bool changed = changed_;
  changed_ = false;
  return MRFROMSHORT(changed ? TRUE : FALSE);
}

MRESULT EntryField::QueryFirstChar() {
  const std::vector<LONG>& xs = Positions();
  // Finds the first boundary at or right of the view's left edge, so a character cut by that edge
  // is passed over: with boundaries 0, 8 and 18 and a scroll of 5 it is the second. The answer is
  // its byte offset, not its index.
  size_t index = 0;
  while (index + 1 < xs.size() && xs[index] < scroll_) ++index;
  return MRFROMSHORT(static_cast<USHORT>(text_.Boundaries()[index]));
}

void EntryField::Copy() const {
  // Without a selection the clipboard keeps what it has. Unlike Cut, Copy does not ask whether the
  // field is enabled, so EM_COPY also works on a disabled one.
  if (!text_.HasSelection()) return;
  if (display::Display* d = display::CurrentDisplay()) d->SetClipboardText(text_.SelectedText());
}

void EntryField::Cut() {
  if (!text_.HasSelection() || !Enabled()) return;
  // Must come before the deletion, which takes away the text it copies.
  Copy();
  Apply(text_.DeleteSelection());
}

void EntryField::Clear() {
  if (!Enabled()) return;
  Apply(text_.DeleteSelection());
}

void EntryField::Paste() {
  if (!Enabled()) return;
  display::Display* d = display::CurrentDisplay();
  // No more than the field can hold (and a byte, to tell a text cut to
  // fit) is read of the clipboard, however much another program offers.
  const std::string line = d ? FirstLine(d->ClipboardText(text_.Limit() + 1)) : std::string();
  if (line.empty()) return;  // nothing to paste leaves everything as it is
  bool cut = false;
  const EditResult result = text_.InsertFitting(line, cut);
  if (cut) WinAlarm(HWND_DESKTOP, WA_WARNING);
  Apply(result);
}

// True means the key was used up; on false the window procedure passes WM_CHAR to the default
// procedure. Key releases, Alt combinations and all keys of a disabled field go that way.
bool EntryField::Key(const KeyStroke& key) {
  if (key.Up() || !Enabled()) return false;
  const USHORT mods = key.Modifiers();
  const bool shift = (mods & KC_SHIFT) != 0;
  const bool ctrl = (mods & KC_CTRL) != 0;
  if ((mods & KC_ALT) != 0) return false;
  if (key.Virtual()) {
    // Each case returns a constant right after its call, so no member is touched if the owner
    // destroyed the field meanwhile.
    switch (key.virtualKey) {
      case VK_LEFT: text_.Left(shift); CursorMoved(); return true;
      case VK_RIGHT: text_.Right(shift); CursorMoved(); return true;
      case VK_HOME: text_.Home(shift); CursorMoved(); return true;
      case VK_END: text_.End(shift); CursorMoved(); return true;
      case VK_BACKSPACE: Apply(text_.Backspace()); return true;
      case VK_DELETE:
        if (shift) Cut();
        else Apply(text_.Delete());
        return true;
      // Insert alone does nothing but is still taken.
      case VK_INSERT:
        if (shift) Paste();
        else if (ctrl) Copy();
        return true;
      // Other virtual keys go on to the character test, since one WM_CHAR can carry both a virtual
      // key and a character.
      default: break;
    }
  }
  if (!key.Char()) return false;
  if (ctrl) {
    // Setting bit 0x20 folds capitals to small letters ('X' 0x58 becomes 'x' 0x78), so Shift or
    // Caps Lock makes no difference.
    switch (key.character | 0x20) {
      case 'x': Cut(); return true;
      case 'c': Copy(); return true;
      case 'v': Paste(); return true;
      default: return false;
    }
  }
  // Control characters such as Tab and Enter are not text here and are left to the default
  // procedure.
  if (key.character < 0x20 || key.character == 0x7F) return false;
  Apply(text_.Insert(TypedCharBytes(key.character)));
  return true;
}

void EntryField::ButtonDown(POINTL pt, bool shift) {
  if (!Enabled()) return;
  const HWND self = hwnd_;
  if (!Focused()) WinSetFocus(HWND_DESKTOP, self);
  if (StateOf<EntryField>(self) != this) return;  // the owner destroyed it on EN_SETFOCUS
  text_.MoveTo(OffsetAt(pt.x), shift);
  selecting_ = true;
  // With the capture, moves and the release reach the field even when the pointer leaves it during
  // the drag.
  WinSetCapture(HWND_DESKTOP, hwnd_);
  CursorMoved();
}

void EntryField::DoubleClick(POINTL pt) {
  if (!Enabled()) return;
  // No drag begins here: selecting_ is not set, so moving the pointer afterwards leaves the
  // selected word alone.
  text_.SelectWordAt(OffsetAt(pt.x));
  CursorMoved();
}

void EntryField::MouseMove(POINTL pt) {
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE));
  if (!selecting_) return;
  const size_t offset = OffsetAt(pt.x);
  // Moves within the same character stop here, without a repaint or a restart of the blinking.
  if (offset == text_.Cursor()) return;
  text_.MoveTo(offset, true);
  CursorMoved();
}

void EntryField::ButtonUp() {
  if (!selecting_) return;
  selecting_ = false;
  // The capture is given up only if this window still has it, so one taken by another window
  // meanwhile stays.
  if (WinQueryCapture(HWND_DESKTOP, FALSE) == hwnd_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

void EntryField::Focus(bool gained) {
  if (gained) {
    cursorOn_ = true;
    StartBlinking();
  } else {
    StopBlinking();
    // Losing the focus also ends a drag, or later pointer moves would go on changing the
    // selection.
    ButtonUp();
  }
  Invalidate();
  // Comes last, since the owner may destroy the field on hearing it.
  Notify(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

void EntryField::Enable(bool enabled) {
  if (!enabled) ButtonUp();
  Invalidate();
}

void EntryField::Blink() {
  cursorOn_ = !cursorOn_;
  // A tick that arrives without the focus hides the cursor and stops the timer.
  if (!Focused()) {
    cursorOn_ = false;
    StopBlinking();
  }
  Invalidate();
}

void EntryField::Paint() {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL whole{};
  WinQueryWindowRect(hwnd_, &whole);
  const bool enabled = Enabled();
  const bool focused = Focused();
  const COLOR background = enabled ? kFieldColor : kFaceColor;
  FillBox(hps, whole, background);

  const RECTL box = TextBox();
  const std::vector<LONG>& xs = Positions();
  const std::string& text = text_.Text();
  const LONG height = TextLineMetrics(hps).height;
  // Centres the line: in a box from 0 to 20 a height of 16 gives yTop 18 and a bottom of 2. A line
  // taller than the box sticks out equally above and below.
  const LONG yTop = (box.yTop + box.yBottom + height) / 2;
  const LONG origin = box.xLeft - scroll_;
  // The text in up to three runs: before, inside and after the selection
  // (shown only while the field has the focus).
  const size_t selBegin = focused ? text_.SelectionBegin() : 0;
  const size_t selEnd = focused ? text_.SelectionEnd() : 0;
  struct Run {
    size_t from, to;
    bool selected;
  };
  // With bytes 2 to 5 of 8 selected the runs are 0-2, 2-5 and 5-8. Without focus or selection the
  // first two are empty or unselected text, and the rest is drawn as ordinary runs.
  const Run runs[] = {{0, selBegin, false}, {selBegin, selEnd, true}, {selEnd, text.size(), false}};
  for (const Run& run : runs) {
    if (run.to <= run.from) continue;
    const LONG left = origin + xs[text_.IndexOf(run.from)];
    const LONG right = std::min(origin + xs[text_.IndexOf(run.to)], box.xRight);
    if (right <= box.xLeft || left >= box.xRight) continue;
    const COLOR back = run.selected ? kHighlightColor : background;
    const COLOR ink = !enabled ? kDisabledTextColor : run.selected ? kHighlightTextColor : kTextColor;
    if (run.selected) FillBox(hps, std::max(left, box.xLeft), box.yBottom, right, box.yTop, back);
    // Drawn from the run's own start, so that scrolling never shifts it.
    RECTL at{left, yTop - height, right, yTop};
    WinDrawText(hps, static_cast<SHORT>(run.to - run.from), text.c_str() + run.from, &at, ink, back,
                DT_LEFT | DT_TOP);
  }
  // What a run scrolled out on the left drew over the margin goes again;
  // the border is drawn once, over whatever the runs reached.
  FillBox(hps, whole.xLeft, whole.yBottom, box.xLeft, whole.yTop, background);
  if (WindowStyle(hwnd_) & ES_MARGIN) OutlineBox(hps, whole, kShadowColor);
  if (focused && enabled && cursorOn_) {
    // The bar straddles the boundary, so it hides neither character's ink.
    const LONG x = origin + xs[text_.IndexOf(text_.Cursor())] - kCursorWidth / 2;
    // Clipped to the text box; when the cursor lies outside it the edges cross and FillBox draws
    // nothing.
    FillBox(hps, std::max(x, box.xLeft), std::max(yTop - height, box.yBottom),
            std::min(x + kCursorWidth, box.xRight), std::min(yTop, box.yTop), kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT EntryFieldWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  EntryField* field = StateOf<EntryField>(hwnd);
  switch (msg) {
    case WM_CREATE:
      AttachState<EntryField>(hwnd, hwnd)->Create();
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      // The timer is stopped before the record goes, as it may still be running when a focused
      // field is destroyed.
      WinStopTimer(AnchorBlock(), hwnd, kCursorBlinkTimer);
      DetachState<EntryField>(hwnd);
      return nullptr;
  }
  // Messages that come before WM_CREATE or after WM_DESTROY find no record and get the default
  // handling.
  if (field == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_SETWINDOWPARAMS:
      field->TextSet();
      return MRFROMSHORT(TRUE);
    case EM_SETTEXTLIMIT:
      return field->SetTextLimit(static_cast<SHORT>(SHORT1FROMMP(mp1)));
    case EM_SETSEL:
      return field->SetSelection(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    case EM_QUERYSEL:
      return field->QuerySelection();
    case EM_QUERYCHANGED:
      return field->QueryChanged();
    case EM_QUERYFIRSTCHAR:
      return field->QueryFirstChar();
    case EM_CUT:
      field->Cut();
      return MRFROMSHORT(TRUE);
    case EM_COPY:
      field->Copy();
      return MRFROMSHORT(TRUE);
    case EM_PASTE:
      field->Paste();
      return MRFROMSHORT(TRUE);
    case EM_CLEAR:
      field->Clear();
      return MRFROMSHORT(TRUE);
    case WM_CHAR:
      if (field->Key(KeyFromMessage(mp1, mp2))) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1DOWN:
      field->ButtonDown(MousePoint(mp1), (SHORT2FROMMP(mp2) & KC_SHIFT) != 0);
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DBLCLK:
      field->DoubleClick(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      field->MouseMove(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1UP:
      field->ButtonUp();
      return MRFROMSHORT(TRUE);
    case WM_SETFOCUS:
      field->Focus(SHORT1FROMMP(mp2) != FALSE);
      return nullptr;
    case WM_ENABLE:
      field->Enable(SHORT1FROMMP(mp1) != FALSE);
      return nullptr;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == kCursorBlinkTimer) {
        field->Blink();
        return nullptr;
      }
      break;
    case WM_SIZE:
      field->Resized();
      return nullptr;
    case WM_PAINT:
      field->Paint();
      return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
