#include "help/help_paint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "help/help_columns.h"
#include "help/help_flow.h"
#include "help/help_geometry.h"
#include "help/help_window_state.h"
#include "help/key_table.h"
#include "resources/iddef.h"

namespace {

constexpr USHORT kLineFlags = DT_LEFT | DT_TOP | DT_WORDBREAK;

// What one paint found.
struct PaintCount {
  LONG lines = 0;
  SHORT visible = 0;
  SHORT firstDrawn = -1;
};

// Steps down the text area a line at a time from the scrolled-to top,
// counting the lines and those that are drawn (wholly inside the area).
class LineWalk {
 public:
  explicit LineWalk(const RECTL& area)
      : area_(area), y_(area.yTop - (1 - helpState.topLine) * helpState.helpLineHeight) {}
  // The next line's box; `measureOnly` when it is not drawn.
  RECTL Next(bool& measureOnly) {
    const LONG lh = helpState.helpLineHeight;
    const RECTL box{area_.xLeft, y_, area_.xRight, y_ + lh};
    measureOnly = box.yTop > area_.yTop || box.yBottom < area_.yBottom;
    if (!measureOnly) {
      if (count_.firstDrawn < 0) count_.firstDrawn = static_cast<SHORT>(count_.lines);
      ++count_.visible;
    }
    ++count_.lines;
    y_ -= lh;
    return box;
  }
  const PaintCount& Count() const { return count_; }

 private:
  RECTL area_;
  LONG y_;
  PaintCount count_;
};

PaintCount DrawLines(HPS hps, const RECTL& area, const BYTE* text, ULONG size) {
  LineWalk walk(area);
  FlowHelpText(text, size, [&](const char* buffer, SHORT length) {
    bool measureOnly = false;
    RECTL box = walk.Next(measureOnly);
    return WinDrawText(hps, length, buffer, &box, helpState.helpTextColor, helpState.helpBackColor,
                       measureOnly ? kLineFlags | DT_QUERYEXTENT : kLineFlags);
  });
  return walk.Count();
}

LONG LineWidth(HPS hps, const std::string& text) {
  RECTL box{0, 0, 30000, 30000};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
  return box.xRight - box.xLeft;
}

void DrawCell(HPS hps, const std::string& text, RECTL box) {
  if (text.empty() || box.xLeft >= box.xRight) return;
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, helpState.helpTextColor,
              helpState.helpBackColor, DT_LEFT | DT_TOP);
}

// A table of keys, one row a line, its second column lined up.
PaintCount DrawKeyTable(HPS hps, const RECTL& area) {
  const std::vector<KeyTableRow> rows = KeyTableRows(helpState.helpText, helpState.helpTextSize);
  // The columns stand two wide letters apart.
  const LONG column =
      DescriptionColumn(rows, [hps](const std::string& key) { return LineWidth(hps, key); }, LineWidth(hps, "MM"));
  LineWalk walk(area);
  for (const KeyTableRow& row : rows) {
    bool measureOnly = false;
    const RECTL box = walk.Next(measureOnly);
    if (measureOnly) continue;
    DrawCell(hps, row.key, box);
    DrawCell(hps, row.description, {box.xLeft + column, box.yBottom, box.xRight, box.yTop});
  }
  return walk.Count();
}

// A table of keys is drawn as a table, a text in columns in a fixed-pitch
// face with its TABs expanded, any other as it is stored.
PaintCount DrawText(HPS hps, const RECTL& area) {
  if (IsKeyTable(helpState.currentHelpId)) return DrawKeyTable(hps, area);
  if (!AlignsWithBlanks(helpState.helpText, helpState.helpTextSize))
    return DrawLines(hps, area, helpState.helpText, helpState.helpTextSize);
  const std::string shown = WithTabsExpanded(helpState.helpText, helpState.helpTextSize);
  FixedPitchHelpFont font(hps, helpState.helpLineHeight);
  return DrawLines(hps, area, reinterpret_cast<const BYTE*>(shown.data()), static_cast<ULONG>(shown.size()));
}

void SetScrollBar(LONG lines) {
  if (helpState.visibleLines < lines) {
    helpState.maxTopLine = static_cast<SHORT>(lines - helpState.visibleLines);
    WinSendMsg(helpState.hwndHelpScroll, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<USHORT>(helpState.topLine)),
               MPFROM2SHORT(0, static_cast<USHORT>(helpState.maxTopLine)));
    WinEnableWindow(helpState.hwndHelpScroll, TRUE);
  } else {
    helpState.maxTopLine = static_cast<SHORT>(lines);
    WinEnableWindow(helpState.hwndHelpScroll, FALSE);
  }
}

}  // namespace

void PaintHelpText(HWND hwnd) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  // Switches the presentation space to RGB values, which the fill and the text drawing below need
  // because helpState holds its colours as RGB, not as colour indexes.
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  WinFillRect(hps, &update, helpState.helpBackColor);
  if (helpState.currentHelpId == ID_HELP_INDEX || hwnd != helpState.hwndHelpClient) {
    WinEndPaint(hps);
    return;
  }
  const RECTL area = HelpTextArea(HelpClientRect(), CurrentHelpMetrics());
  const PaintCount count = DrawText(hps, area);
  helpState.visibleLines = count.visible;
  // A text area too small for one line draws nothing: the text keeps its
  // place for when the window grows again.  A text that leaves the bottom
  // of the area empty while lines above are hidden (the window grew, so
  // there are fewer lines or more room) comes back to its last page.
  const LONG lh = helpState.helpLineHeight;
  const LONG room = lh > 0 ? (area.yTop - area.yBottom) / lh : 0;
  bool again = false;
  if (room > 0) {
    if (count.firstDrawn >= 0) helpState.topLine = count.firstDrawn;
    // With 50 lines, room for 20 and topLine 40 only 10 lines would show, so topLine becomes 30.
    // The next paint finds 50 - 30 = 20, which is not below the room, so the correction does not
    // repeat.
    if (helpState.topLine > 0 && count.lines - helpState.topLine < room) {
      helpState.topLine = static_cast<SHORT>(std::max<LONG>(0, count.lines - room));
      again = true;
    }
  }
  SetScrollBar(count.lines);
  WinEndPaint(hps);
  if (again) WinInvalidateRect(hwnd, nullptr, FALSE);
}

void ScrollHelpText(USHORT command, SHORT sliderPosition) {
  const SHORT top = helpState.topLine;
  LONG wanted;
  switch (command) {
    case SB_LINEUP: wanted = top - 1; break;
    case SB_LINEDOWN: wanted = top + 1; break;
    case SB_PAGEUP: wanted = top - helpState.visibleLines + 1; break;
    case SB_PAGEDOWN: wanted = top + helpState.visibleLines - 1; break;
    case SB_SLIDERPOSITION: wanted = sliderPosition; break;
    default: return;
  }
  wanted = std::max<LONG>(std::min<LONG>(wanted, helpState.maxTopLine), 0);
  if (wanted == top) return;
  const HelpMetrics m = CurrentHelpMetrics();
  RECTL r = HelpClientRect();
  r.xRight -= m.cxv;
  r.yTop -= m.lineHeight - m.descender;
  r.yBottom = r.yTop - m.lineHeight * helpState.visibleLines;
  // A positive distance moves the picture up, here by whole lines. The call replaces r with the
  // uncovered area, so the invalidation below repaints just that part.
  WinScrollWindow(helpState.hwndHelpClient, 0, static_cast<SHORT>((wanted - top) * m.lineHeight), &r, &r, NULLHANDLE,
                  &r, 0);
  helpState.topLine = static_cast<SHORT>(wanted);
  WinInvalidateRect(helpState.hwndHelpClient, &r, FALSE);
}
