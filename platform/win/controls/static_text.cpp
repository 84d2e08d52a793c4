#include "platform/win/controls/static_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/geometry.h"

namespace controls {

namespace {

// The DT_ flags a static text takes from its style.
constexpr USHORT kTextFlags = DT_LEFT | DT_CENTER | DT_RIGHT | DT_TOP | DT_VCENTER | DT_BOTTOM |
                              DT_WORDBREAK | DT_MNEMONIC | DT_HALFTONE | DT_UNDERSCORE | DT_STRIKEOUT;
constexpr USHORT kAcross = DT_LEFT | DT_CENTER | DT_RIGHT;

COLOR TextColor(HWND hwnd) { return WinIsWindowEnabled(hwnd) ? kTextColor : kDisabledTextColor; }

// The lines of a folded text: where each begins and how many bytes it has.
struct Line {
  size_t offset = 0;
  SHORT count = 0;
};

std::vector<Line> FoldLines(HPS hps, const std::string& text, LONG width, USHORT flags) {
  std::vector<Line> lines;
  size_t offset = 0;
  while (offset < text.size()) {
    RECTL box{0, 0, width, 30000};
    const auto left = static_cast<SHORT>(std::min<size_t>(text.size() - offset, 0x7FFF));
    SHORT used = WinDrawText(hps, left, text.c_str() + offset, &box, 0, 0,
                             static_cast<USHORT>((flags & (DT_WORDBREAK | DT_MNEMONIC)) | DT_QUERYEXTENT));
    if (used <= 0) used = 1;  // a character wider than the control still takes its line
    lines.push_back({offset, used});
    offset += static_cast<size_t>(used);
  }
  return lines;
}

void PaintText(HWND hwnd, HPS hps, const RECTL& box, const std::string& text, USHORT flags) {
  const COLOR color = TextColor(hwnd);
  if (!(flags & DT_WORDBREAK)) {
    RECTL r = box;
    WinDrawText(hps, -1, text.c_str(), &r, color, kFaceColor, flags);
    return;
  }
  // A folded text: the block of lines is placed up and down as a whole,
  // each line across by itself.  Lines that fall outside are not drawn.
  const LONG lineHeight = TextLineMetrics(hps).height;
  const std::vector<Line> lines = FoldLines(hps, text, box.xRight - box.xLeft, flags);
  const LONG blockHeight = lineHeight * static_cast<LONG>(lines.size());
  LONG top = box.yTop;
  if (flags & DT_VCENTER)
    top = box.yTop - (box.yTop - box.yBottom - blockHeight) / 2;
  else if (flags & DT_BOTTOM)
    top = box.yBottom + blockHeight;
  const USHORT lineFlags = static_cast<USHORT>((flags & ~(DT_VCENTER | DT_BOTTOM)) | DT_TOP);
  for (const Line& line : lines) {
    if (top - lineHeight >= box.yTop) {
      top -= lineHeight;
      continue;
    }
    if (top <= box.yBottom) break;
    RECTL r{box.xLeft, top - lineHeight, box.xRight, top};
    WinDrawText(hps, line.count, text.c_str() + line.offset, &r, color, kFaceColor, lineFlags);
    top -= lineHeight;
  }
}

// The frame of a group box runs through the middle of its title's line;
// the title sits in a gap of the top edge, a little in from the left.
void PaintGroupBox(HWND hwnd, HPS hps, const RECTL& box, const std::string& title) {
  const LineMetrics metrics = TextLineMetrics(hps);
  const MnemonicText text = ParseMnemonic(title);
  const LONG frameTop = std::max(box.yTop - metrics.height / 2, box.yBottom + 2);
  const RECTL outer{box.xLeft, box.yBottom, box.xRight - 1, frameTop};
  const RECTL inner{box.xLeft + 1, box.yBottom + 1, box.xRight, frameTop - 1};
  OutlineBox(hps, inner, kLightColor);
  OutlineBox(hps, outer, kShadowColor);
  if (text.shown.empty()) return;
  const LONG indent = std::min<LONG>(6, (box.xRight - box.xLeft) / 4);
  const LONG width = std::min(TextWidth(hps, text.shown), box.xRight - box.xLeft - 2 * indent);
  if (width <= 0) return;
  FillBox(hps, box.xLeft + indent - 1, frameTop - 2, box.xLeft + indent + width + 1, box.yTop, kFaceColor);
  RECTL line{box.xLeft + indent, box.yTop - metrics.height, box.xLeft + indent + width, box.yTop};
  WinDrawText(hps, -1, title.c_str(), &line, TextColor(hwnd), kFaceColor, DT_LEFT | DT_TOP | DT_MNEMONIC);
}

void Paint(HWND hwnd) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL box{};
  WinQueryWindowRect(hwnd, &box);
  FillBox(hps, box, kFaceColor);
  const ULONG style = WindowStyle(hwnd);
  const std::string text = WindowTextOf(hwnd);
  if ((style & 0xFF) == SS_GROUPBOX) {
    PaintGroupBox(hwnd, hps, box, text);
  } else if ((style & 0xFF) == SS_TEXT && !text.empty()) {
    USHORT flags = static_cast<USHORT>(style & kTextFlags);
    if ((flags & kAcross) == kAcross) flags = static_cast<USHORT>(flags & ~DT_RIGHT);
    PaintText(hwnd, hps, box, text, flags);
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT StaticWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      // A group box stands around other controls, and a text's box may
      // reach under the control beside it (a label wider than its words):
      // those controls show and take the mouse through it.
      win::SetSeeThrough(hwnd, true);
      return MRFROMSHORT(FALSE);
    case WM_PAINT:
      Paint(hwnd);
      return nullptr;
    case WM_ENABLE:
    case WM_SIZE:
    case WM_SETWINDOWPARAMS:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
