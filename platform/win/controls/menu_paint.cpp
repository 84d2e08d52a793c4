// Layout and drawing of action bars and pull-downs.
#include <algorithm>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/menu_state.h"

namespace controls {

namespace {

// All sizes derive from the text line height, so layout and painting agree as long as both take
// them from Metrics with the same font.
struct MenuMetrics {
  LONG line = 1;      // text line height
  LONG padX = 4;      // space left and right of a text
  LONG row = 1;       // pull-down row height
  LONG separator = 6; // pull-down separator height
};

// A 16 pixel line gives padX 10, row 20 and separator 8. The lower limits keep items usable with a
// tiny font: a line of 1 still gives 4, 5 and 4.
MenuMetrics Metrics(HPS hps) {
  MenuMetrics m;
  m.line = std::max<LONG>(TextLineMetrics(hps).height, 1);
  m.padX = std::max<LONG>(m.line * 2 / 3, 4);
  m.row = m.line + 4;
  m.separator = std::max<LONG>(m.line / 2, 4);
  return m;
}

LONG BarHeight(const Menu& bar) {
  RECTL r{};
  WinQueryWindowRect(bar.hwnd, &r);
  return r.yTop - r.yBottom;
}

void PaintActionBar(Menu& bar, HPS hps) {
  // Laying out again on each paint keeps the boxes ItemAt tests equal to what is on screen, which
  // is why the menu is not const here.
  LayOutActionBar(bar, hps);
  RECTL all{};
  WinQueryWindowRect(bar.hwnd, &all);
  FillBox(hps, all, kFaceColor);
  FillBox(hps, all.xLeft, all.yBottom, all.xRight, all.yBottom + BorderSize().cy, kShadowColor);
  const MenuMetrics m = Metrics(hps);
  for (size_t i = 0; i < bar.items.size(); ++i) {
    const MenuItem& item = bar.items[i];
    if (item.style & MIS_BUTTONSEPARATOR) {
      // LayOutActionBar left a gap of padX before this item, so half of it back from the box is
      // the middle of the gap.
      const LONG x = item.box.xLeft - m.padX / 2;
      FillBox(hps, x, item.box.yBottom + 2, x + 1, item.box.yTop - 2, kShadowColor);
    }
    // The selection shows only in menu mode. A pull-down has no such test, since the active flag
    // is kept by its action bar.
    const bool highlighted = bar.active && static_cast<int>(i) == bar.selected;
    const COLOR back = highlighted ? kHighlightColor : kFaceColor;
    if (highlighted) FillBox(hps, item.box, back);
    const COLOR fore = item.Disabled() ? kDisabledTextColor : highlighted ? kHighlightTextColor : kTextColor;
    // The y axis points up, so this is the box centre plus half a line: a box from 1 to 21 with a
    // 16 pixel line gives 19.
    const LONG top = (item.box.yTop + item.box.yBottom + m.line) / 2;
    DrawMnemonicLine(hps, ParseMnemonic(item.Label()), item.box.xLeft + m.padX, top, fore, back);
  }
}

void PaintPulldown(Menu& pulldown, HPS hps) {
  LayOutPulldown(pulldown, hps);
  RECTL all{};
  WinQueryWindowRect(pulldown.hwnd, &all);
  FillBox(hps, all, kFaceColor);
  OutlineBox(hps, all, kTextColor);
  const MenuMetrics m = Metrics(hps);
  for (size_t i = 0; i < pulldown.items.size(); ++i) {
    const MenuItem& item = pulldown.items[i];
    if (item.Separator()) {
      const LONG y = (item.box.yBottom + item.box.yTop) / 2;
      FillBox(hps, item.box.xLeft + 2, y, item.box.xRight - 2, y + 1, kShadowColor);
      // The light row lies directly below the shadow row, which makes the line look engraved.
      FillBox(hps, item.box.xLeft + 2, y - 1, item.box.xRight - 2, y, kLightColor);
      continue;
    }
    const bool highlighted = static_cast<int>(i) == pulldown.selected;
    const COLOR back = highlighted ? kHighlightColor : kFaceColor;
    if (highlighted) FillBox(hps, item.box, back);
    const COLOR fore = item.Disabled() ? kDisabledTextColor : highlighted ? kHighlightTextColor : kTextColor;
    const LONG top = (item.box.yTop + item.box.yBottom + m.line) / 2;
    DrawMnemonicLine(hps, ParseMnemonic(item.Label()), item.box.xLeft + m.padX, top, fore, back);
    const std::string keys = item.KeyText();
    if (!keys.empty()) {
      // Key texts are aligned on the right, so each must be measured before its left edge is
      // known.
      const LONG width = TextWidth(hps, keys);
      DrawTextLine(hps, keys, item.box.xRight - m.padX - width, top, fore, back);
    }
    if (item.attribute & MIA_CHECKED) {
      // The mark sits in the left padding, clear of the label: with a 16 pixel line it covers 2 to
      // 7 of the 10 pixels.
      const LONG size = m.line / 3;
      const LONG y = (item.box.yTop + item.box.yBottom - size) / 2;
      FillBox(hps, item.box.xLeft + 2, y, item.box.xLeft + 2 + size, y + size, fore);
    }
  }
}

}  // namespace

// Places the items from left to right without wrapping or clipping. With a 16 pixel line and a
// border of 1, a 30 pixel label first in the bar gets 2 to 52; the next item starts at 52, or at
// 62 with MIS_BUTTONSEPARATOR.
void LayOutActionBar(Menu& bar, HPS hps) {
  const MenuMetrics m = Metrics(hps);
  const LONG height = BarHeight(bar);
  const SIZEL border = BorderSize();
  LONG x = 2 * border.cx;
  for (MenuItem& item : bar.items) {
    if (item.style & MIS_BUTTONSEPARATOR) x += m.padX;
    const LONG width = TextWidth(hps, ParseMnemonic(item.Label()).shown) + 2 * m.padX;
    item.box = {x, border.cy, x + width, height};
    x += width;
  }
}

// Needs two passes: the first item is at the top, and with y pointing up its place depends on the
// total height. PaintPulldown uses only the boxes and ignores the returned size.
SIZEL LayOutPulldown(Menu& pulldown, HPS hps) {
  const MenuMetrics m = Metrics(hps);
  LONG labels = 0;
  LONG keys = 0;
  const SIZEL border = BorderSize();
  LONG height = 2 * border.cy;
  for (const MenuItem& item : pulldown.items) {
    if (item.Separator()) {
      height += m.separator;
      continue;
    }
    labels = std::max(labels, TextWidth(hps, ParseMnemonic(item.Label()).shown));
    keys = std::max(keys, TextWidth(hps, item.KeyText()));
    height += m.row;
  }
  // The key column and its gap of two line heights take room only when some item has a key text.
  const LONG width = 2 * border.cx + 2 * m.padX + labels + (keys > 0 ? 2 * m.line + keys : 0);
  // Row, separator, row with heights 20, 8 and 20 and a border of 1 give a height of 50 and boxes
  // 29 to 49, 21 to 29 and 1 to 21.
  LONG top = height - border.cy;
  for (MenuItem& item : pulldown.items) {
    const LONG h = item.Separator() ? m.separator : m.row;
    item.box = {border.cx, top - h, width - border.cx, top};
    top -= h;
  }
  return {width, height};
}

void PaintMenu(Menu& menu) {
  RECTL update{};
  const HPS hps = WinBeginPaint(menu.hwnd, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  if (menu.actionBar) {
    PaintActionBar(menu, hps);
  } else {
    PaintPulldown(menu, hps);
  }
  WinEndPaint(hps);
}

// Uses the boxes of the last layout; before one they are empty and nothing is hit. Right and top
// edges are exclusive, so touching items never share a point. Disabled items are returned too,
// since Selectable rules out only separators.
int ItemAt(const Menu& menu, POINTL pt) {
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const RECTL& b = menu.items[i].box;
    if (pt.x >= b.xLeft && pt.x < b.xRight && pt.y >= b.yBottom && pt.y < b.yTop) {
      return menu.items[i].Selectable() ? static_cast<int>(i) : -1;
    }
  }
  return -1;
}

}  // namespace controls
