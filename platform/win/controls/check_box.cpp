#include "platform/win/controls/check_box.h"

#include <algorithm>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/mark_button.h"

namespace controls {

namespace {

constexpr ULONG kKindMask = 0x000F;

class CheckBox final : public MarkButton {
 public:
  using MarkButton::MarkButton;

 private:
  void ClickCheck() override {
    if ((WindowStyle(Window()) & kKindMask) == BS_AUTOCHECKBOX) SetCheck(Check() != 0 ? 0 : 1);
  }
  bool Attached() const override { return StateOf<CheckBox>(Window()) == this; }
  void DrawMark(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) const override;
};

// A square mark: the rim in the shadow colour, the inside white (grey while
// pressed or disabled), a tick of two strokes while checked.
void CheckBox::DrawMark(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) const {
  const LONG bottom = yMiddle - size / 2;
  FillBox(hps, x, bottom, x + size, bottom + size, kShadowColor);
  FillBox(hps, x + 1, bottom + 1, x + size - 1, bottom + size - 1,
          Pressed() || !enabled ? kFaceColor : kLightColor);
  if (Check() == 0) return;
  const COLOR ink = enabled ? kTextColor : kDisabledTextColor;
  // The short stroke falls to the low point a third of the way across, the
  // long one rises from there to the top right; each two pixels thick.
  const LONG inner = size - 4;
  const LONG lowX = inner / 3;
  for (LONG i = 0; i <= inner; ++i) {
    const LONG y = i <= lowX ? lowX - i + inner / 3 : (i - lowX) * (inner - 1) / std::max<LONG>(inner - lowX, 1);
    const LONG row = bottom + 2 + std::min(y, inner - 1);
    FillBox(hps, x + 2 + i, row, x + 3 + i, row + 2, ink);
  }
}

}  // namespace

bool IsCheckBoxStyle(ULONG style) {
  const ULONG kind = style & kKindMask;
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
}

MRESULT CheckBoxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      AttachState<CheckBox>(hwnd, hwnd);
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<CheckBox>(hwnd);
      return nullptr;
  }
  return MarkButtonMessage(StateOf<CheckBox>(hwnd), hwnd, msg, mp1, mp2);
}

}  // namespace controls
