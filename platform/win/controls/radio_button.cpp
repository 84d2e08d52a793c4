#include "platform/win/controls/radio_button.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/win/controls/button_press.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"

namespace controls {

namespace {

constexpr ULONG kKindMask = 0x000F;
constexpr LONG kMarkGap = 4;

bool IsRadio(HWND hwnd) { return IsRadioButtonStyle(WindowStyle(hwnd)); }

std::vector<HWND> RadioButtonsOf(const std::vector<HWND>& group) {
  std::vector<HWND> out;
  for (HWND h : group)
    if (IsRadio(h)) out.push_back(h);
  return out;
}

class RadioButton {
 public:
  explicit RadioButton(HWND hwnd) : hwnd_(hwnd), press_(hwnd) {}

  MRESULT SetCheck(USHORT state);
  MRESULT QueryCheck() const { return MRFROMSHORT(checked_ ? 1 : 0); }
  MRESULT QueryCheckIndex() const;
  // A click: the auto check, then BN_CLICKED (or BN_DBLCLICKED).
  void Click(USHORT code);

  void ButtonDown();
  void DoubleClick();
  void MouseMove(POINTL pt) { press_.MouseMove(pt); }
  void ButtonUp(POINTL pt);
  bool Key(const KeyStroke& key);
  void Paint();
  void Invalidate() { WinInvalidateRect(hwnd_, nullptr, FALSE); }

 private:
  bool Enabled() const { return WinIsWindowEnabled(hwnd_) != FALSE; }
  void DrawMark(HPS hps, LONG x, LONG yMiddle, LONG diameter, bool enabled) const;

  HWND hwnd_;
  bool checked_ = false;
  ButtonPress press_;
};

MRESULT RadioButton::SetCheck(USHORT state) {
  const bool before = checked_;
  checked_ = state != 0;
  if (checked_ != before) Invalidate();
  return MRFROMSHORT(before ? 1 : 0);
}

MRESULT RadioButton::QueryCheckIndex() const {
  const std::vector<HWND> radios = RadioButtonsOf(ControlGroup(hwnd_));
  for (size_t i = 0; i < radios.size(); ++i)
    if (SHORT1FROMMR(WinSendMsg(radios[i], BM_QUERYCHECK, nullptr, nullptr)) != 0)
      return MRFROMSHORT(static_cast<USHORT>(i));
  return MRFROMSHORT(static_cast<USHORT>(-1));
}

void RadioButton::Click(USHORT code) {
  const HWND self = hwnd_;
  if ((WindowStyle(self) & kKindMask) == BS_AUTORADIOBUTTON) {
    for (HWND other : RadioButtonsOf(ControlGroup(self)))
      if (other != self) WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(0), nullptr);
    SetCheck(1);
  }
  NotifyOwner(self, code);
}

void RadioButton::ButtonDown() {
  if (!Enabled()) return;
  const HWND self = hwnd_;
  WinSetFocus(HWND_DESKTOP, self);
  if (StateOf<RadioButton>(self) != this) return;
  press_.Begin();
}

void RadioButton::DoubleClick() {
  if (!Enabled()) return;
  // The second press of a double click reports itself at once; its
  // release does nothing more.
  press_.End();
  Click(BN_DBLCLICKED);
}

void RadioButton::ButtonUp(POINTL pt) {
  if (press_.Release(pt)) Click(BN_CLICKED);
}

bool RadioButton::Key(const KeyStroke& key) {
  if (!Enabled()) return false;
  const ButtonPress::KeyOutcome outcome = press_.SpaceKey(key);
  if (outcome == ButtonPress::KeyOutcome::Click) Click(BN_CLICKED);
  return outcome != ButtonPress::KeyOutcome::NotSpace;
}

// A round mark from rows of pixels: the rim in the shadow colour, the
// inside white (grey while pressed or disabled), a dot while checked.
void RadioButton::DrawMark(HPS hps, LONG x, LONG yMiddle, LONG diameter, bool enabled) const {
  const double radius = diameter / 2.0;
  const LONG bottom = yMiddle - diameter / 2;
  auto disc = [&](double r, COLOR color) {
    for (LONG row = 0; row < diameter; ++row) {
      const double dy = row + 0.5 - radius;
      if (dy * dy > r * r) continue;
      const double half = std::sqrt(r * r - dy * dy);
      const LONG from = x + static_cast<LONG>(std::lround(radius - half));
      const LONG to = x + static_cast<LONG>(std::lround(radius + half));
      FillBox(hps, from, bottom + row, to, bottom + row + 1, color);
    }
  };
  disc(radius, kShadowColor);
  disc(radius - 1, press_.Pressed() || !enabled ? kFaceColor : kLightColor);
  if (checked_) disc(std::max(radius / 2 - 0.5, 1.0), enabled ? kTextColor : kDisabledTextColor);
}

void RadioButton::Paint() {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL box{};
  WinQueryWindowRect(hwnd_, &box);
  FillBox(hps, box, kFaceColor);
  const bool enabled = Enabled();
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG yMiddle = (box.yBottom + box.yTop) / 2;
  const LONG diameter = std::max<LONG>(std::min({metrics.height - 2, box.yTop - box.yBottom, LONG{13}}), 5);
  DrawMark(hps, box.xLeft + 1, yMiddle, diameter, enabled);

  const MnemonicText text = ParseMnemonic(ButtonText(hwnd_));
  const LONG x = box.xLeft + 1 + diameter + kMarkGap;
  const LONG yTop = yMiddle + metrics.height / 2;
  DrawMnemonicLine(hps, text, x, yTop, enabled ? kTextColor : kDisabledTextColor, kFaceColor);
  if (WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd_) {
    const LONG width = TextWidth(hps, text.shown);
    OutlineBox(hps, {x - 2, yTop - metrics.height - 1, std::min(x + width + 2, box.xRight), yTop + 1}, kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace

bool IsRadioButtonStyle(ULONG style) {
  const ULONG kind = style & kKindMask;
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

MRESULT RadioButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  RadioButton* button = StateOf<RadioButton>(hwnd);
  switch (msg) {
    case WM_CREATE:
      AttachState<RadioButton>(hwnd, hwnd);
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<RadioButton>(hwnd);
      return nullptr;
  }
  if (button == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case BM_SETCHECK:
      return button->SetCheck(SHORT1FROMMP(mp1));
    case BM_QUERYCHECK:
      return button->QueryCheck();
    case BM_QUERYCHECKINDEX:
      return button->QueryCheckIndex();
    case BM_CLICK:
      button->Click(BN_CLICKED);
      return nullptr;
    case WM_BUTTON1DOWN:
      button->ButtonDown();
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DBLCLK:
      button->DoubleClick();
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      button->MouseMove(MousePoint(mp1));
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP:
      button->ButtonUp(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_CHAR:
      if (button->Key(KeyFromMessage(mp1, mp2))) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_PAINT:
      button->Paint();
      return nullptr;
    case WM_SETFOCUS:
    case WM_ENABLE:
    case WM_SETWINDOWPARAMS:
    case WM_SIZE:
      button->Invalidate();
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
