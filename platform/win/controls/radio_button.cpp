/*
 * Runs the radio button on top of the shared mark-button code, which calls back into the class
 * here for clicks, drawing and the one message of its own. The check itself lives in each button,
 * so the group has no shared record: buttons learn and change each other's state by sending
 * BM_QUERYCHECK and BM_SETCHECK to the radio buttons among their siblings.
 */
#include "platform/win/controls/radio_button.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/mark_button.h"

namespace controls {

namespace {

constexpr ULONG kKindMask = 0x000F;

bool IsRadio(HWND hwnd) { return IsRadioButtonStyle(WindowStyle(hwnd)); }

std::vector<HWND> RadioButtonsOf(const std::vector<HWND>& group) {
  std::vector<HWND> out;
  for (HWND h : group)
    if (IsRadio(h)) out.push_back(h);
  return out;
}

class RadioButton : public MarkButton<RadioButton> {
 public:
  using MarkButton::MarkButton;

 private:
  // The base reaches the private members below through a cast to this class.
  friend class MarkButton<RadioButton>;
  std::optional<MRESULT> KindMessage(USHORT msg, MPARAM, MPARAM) {
    if (msg == BM_QUERYCHECKINDEX) return QueryCheckIndex();
    return std::nullopt;
  }
  MRESULT QueryCheckIndex() const;
  // A click: an automatic button checks itself and unchecks the others of
  // its group, then the notification.
  void Click(USHORT code);
  void DrawMark(HPS hps, LONG x, LONG yMiddle, LONG diameter, bool enabled) const;
};

// Asks each radio button in group order, itself included, and stops at the first checked one;
// other controls in the group don't count towards the index.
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
    // The others are cleared first and the owner is told last, so it finds the group settled.
    // BM_SETCHECK sends no notification, so only the clicked button reports.
    for (HWND other : RadioButtonsOf(ControlGroup(self)))
      if (other != self) WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(0), nullptr);
    SetCheck(1);
  }
  NotifyOwner(self, code);
}

// A round mark from rows of pixels: the rim in the shadow colour, the
// inside white (grey while pressed or disabled), a dot while checked.
void RadioButton::DrawMark(HPS hps, LONG x, LONG yMiddle, LONG diameter, bool enabled) const {
  const double radius = diameter / 2.0;
  const LONG bottom = yMiddle - diameter / 2;
  auto disc = [&](double r, COLOR color) {
    for (LONG row = 0; row < diameter; ++row) {
      // Measured from the row's middle: with diameter 13, row 0 gives dy = -6 and half = 2.5, so
      // pixels 4 to 8 are filled.
      const double dy = row + 0.5 - radius;
      if (dy * dy > r * r) continue;
      const double half = std::sqrt(r * r - dy * dy);
      const LONG from = x + static_cast<LONG>(std::lround(radius - half));
      const LONG to = x + static_cast<LONG>(std::lround(radius + half));
      FillBox(hps, from, bottom + row, to, bottom + row + 1, color);
    }
  };
  disc(radius, kShadowColor);
  disc(radius - static_cast<double>(BorderSize().cx), press_.Pressed() || !enabled ? kFaceColor : kLightColor);
  // The floor of 1.0 keeps the dot from vanishing in a very small mark.
  if (checked_) disc(std::max(radius / 2 - 0.5, 1.0), enabled ? kTextColor : kDisabledTextColor);
}

}  // namespace

bool IsRadioButtonStyle(ULONG style) {
  // The kind is a number in the low four bits, so it is compared whole, not tested bit by bit.
  const ULONG kind = style & kKindMask;
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

MRESULT RadioButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return ButtonWindowProc<RadioButton>(hwnd, msg, mp1, mp2);
}

}  // namespace controls
