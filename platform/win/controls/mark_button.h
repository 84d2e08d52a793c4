// What radio buttons and check boxes draw alike: the face, a mark of the
// kind's own at the left, the text beside it with its mnemonic, and the
// focus outline around the text.
#pragma once

#include <functional>
#include <optional>

#include "platform/win/controls/button_control.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace controls {

// Draws the mark `size` pixels square, its left edge at x, centred on
// yMiddle, in the enabled or the disabled look.
using DrawMark = std::function<void(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled)>;

// WM_PAINT of a radio button or a check box.
void PaintMarkButton(HWND hwnd, const DrawMark& mark);

// What radio buttons and check boxes do alike: the check state with
// BM_SETCHECK, BM_QUERYCHECK and BM_CLICK, a double click that reports
// itself at once, and painting.  Each kind derives from MarkButton<Kind>
// and gives
//
//   void Click(USHORT code);   // a click: its automatic check, then the
//                              // notification `code` (BN_CLICKED or
//                              // BN_DBLCLICKED) to the owner
//   void DrawMark(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) const;
//   std::optional<MRESULT> KindMessage(USHORT msg, MPARAM mp1, MPARAM mp2);
//                              // optional: BM_ messages of its own
template <class Kind>
class MarkButton : public ButtonControl<Kind> {
 public:
  using ButtonControl<Kind>::ButtonControl;

  std::optional<MRESULT> OwnMessage(USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
      case BM_SETCHECK:
        return SetCheck(SHORT1FROMMP(mp1));
      case BM_QUERYCHECK:
        return MRFROMSHORT(checked_ ? 1 : 0);
      case BM_CLICK:
        Clicked();
        return nullptr;
    }
    return kind().KindMessage(msg, mp1, mp2);
  }
  void Clicked() { kind().Click(BN_CLICKED); }
  void DoubleClick(POINTL) {
    if (!this->Enabled()) return;
    // The second press of a double click reports itself at once; its
    // release does nothing more.
    this->press_.End();
    kind().Click(BN_DBLCLICKED);
  }
  void Paint() {
    PaintMarkButton(this->hwnd_, [this](HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) {
      kind().DrawMark(hps, x, yMiddle, size, enabled);
    });
  }

 protected:
  std::optional<MRESULT> KindMessage(USHORT, MPARAM, MPARAM) { return std::nullopt; }
  // Returns the check before.
  MRESULT SetCheck(USHORT state) {
    const bool before = checked_;
    checked_ = state != 0;
    if (checked_ != before) this->Invalidate();
    return MRFROMSHORT(before ? 1 : 0);
  }

  bool checked_ = false;

 private:
  Kind& kind() { return static_cast<Kind&>(*this); }
};

}  // namespace controls
