#include "platform/win/controls/check_box.h"

#include <algorithm>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/mark_button.h"

namespace controls {

namespace {

constexpr ULONG kKindMask = 0x000F;

class CheckBox : public MarkButton<CheckBox> {
 public:
  using MarkButton::MarkButton;

 private:
  friend class MarkButton<CheckBox>;
  // A click: an automatic box toggles its check, then the notification.
  void Click(USHORT code);
  void DrawMark(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) const;
};

void CheckBox::Click(USHORT code) {
  if ((WindowStyle(hwnd_) & kKindMask) == BS_AUTOCHECKBOX) SetCheck(checked_ ? 0 : 1);
  NotifyOwner(hwnd_, code);
}

// A square mark: the rim in the shadow colour, the inside white (grey while
// pressed or disabled), a tick of two strokes while checked.
void CheckBox::DrawMark(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) const {
  const LONG bottom = yMiddle - size / 2;
  const SIZEL rim = BorderSize();
  FillBox(hps, x, bottom, x + size, bottom + size, kShadowColor);
  FillBox(hps, x + rim.cx, bottom + rim.cy, x + size - rim.cx, bottom + size - rim.cy,
          press_.Pressed() || !enabled ? kFaceColor : kLightColor);
  if (!checked_) return;
  const COLOR ink = enabled ? kTextColor : kDisabledTextColor;
  // The short stroke falls to the low point a third of the way across, the
  // long one rises from there to the top right; each about a sixth of the
  // mark thick (two pixels at 96 dpi).
  const LONG inner = size - 4;
  const LONG lowX = inner / 3;
  const LONG thick = std::max<LONG>(size / 6, 2);
  for (LONG i = 0; i <= inner; ++i) {
    const LONG y = i <= lowX ? lowX - i + inner / 3 : (i - lowX) * (inner - 1) / std::max<LONG>(inner - lowX, 1);
    const LONG row = bottom + 2 + std::min(y, inner - thick + 1);
    FillBox(hps, x + 2 + i, row, x + 3 + i, row + thick, ink);
  }
}

}  // namespace

bool IsCheckBoxStyle(ULONG style) {
  const ULONG kind = style & kKindMask;
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
}

MRESULT CheckBoxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return ButtonWindowProc<CheckBox>(hwnd, msg, mp1, mp2);
}

}  // namespace controls
