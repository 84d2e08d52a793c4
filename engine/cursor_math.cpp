/*
 * Works out a new cursor position from a key or a click without changing the view state passed in.
 * Keys become a KeyMove, where page keys carry no target and a blocked move falls out of the
 * switch to kNothing. A click starts from the present position and replaces line and column
 * independently.
 */
#include "engine/cursor_math.h"

#include <algorithm>

#include "engine/dump_line.h"
#include "pm/win.h"

namespace {

constexpr int32_t kLastColumn = kLineBytes - 1;

KeyMove MoveTo(int64_t line, int32_t column) { return KeyMove{KeyMove::Kind::kMoveCursor, CursorPos{line, column}}; }

}  // namespace

KeyMove MoveForKey(const ViewState& v, USHORT vk) {
  const int64_t line = v.cursorLine;
  const int32_t column = v.cursorColumn;
  // The signed type matters: with no lines this is -1, which makes End, Right and Down do nothing.
  const int64_t last = static_cast<int64_t>(v.lineCount) - 1;  // -1 in an empty file
  const bool atStart = line == 0 && column == 0;
  const bool atEnd = last < 0 || (line >= last && column >= kLastColumn);
  switch (vk) {
    case VK_PAGEUP: return KeyMove{KeyMove::Kind::kPageUp, {}};
    case VK_PAGEDOWN: return KeyMove{KeyMove::Kind::kPageDown, {}};
    case VK_END:
      if (atEnd) break;
      return MoveTo(last, kLastColumn);
    case VK_HOME:
      if (atStart) break;
      return MoveTo(0, 0);
    case VK_LEFT:
      if (atStart) break;
      return column > 0 ? MoveTo(line, column - 1) : MoveTo(line - 1, kLastColumn);
    case VK_UP:
      if (line <= 0) break;
      return MoveTo(line - 1, column);
    case VK_RIGHT:
      if (atEnd) break;
      return column < kLastColumn ? MoveTo(line, column + 1) : MoveTo(line + 1, 0);
    case VK_DOWN:
      if (last < 0 || line >= last) break;
      return MoveTo(line + 1, column);
    default: break;
  }
  return KeyMove{};
}

CursorPos CursorForClick(const ViewState& v, SHORT x, SHORT y) {
  CursorPos to{v.cursorLine, v.cursorColumn};
  if (v.lineCount == 0) return to;
  // Going through USHORT reads the coordinate as unsigned, so a point past 32767 stays positive;
  // the view's origin then turns it into a document position.
  const int64_t X = int64_t{static_cast<USHORT>(x)} + v.viewRect.xLeft;
  const int64_t Y = int64_t{static_cast<USHORT>(y)} + v.viewRect.yBottom;
  if (Y < v.viewRect.yTop) {
    const int64_t line = (-Y - 1) / v.lineHeight;
    to.line = std::clamp<int64_t>(line, 0, static_cast<int64_t>(v.lineCount) - 1);
  }
  const int64_t cw = v.charWidth;
  const int64_t hexLeft = int64_t{v.layout.hexStart} * cw, hexRight = int64_t{v.layout.hexStart + 3 * kLineBytes} * cw;
  const int64_t charLeft = int64_t{v.layout.charStart} * cw, charRight = int64_t{v.layout.charStart + kLineBytes} * cw;
  // Each byte owns three cells, so the third cell still selects the byte to its left: 5 cells past
  // hexStart gives column 1.
  if (X >= hexLeft && X < hexRight) to.column = static_cast<int32_t>((X / cw - v.layout.hexStart) / 3);
  if (X >= charLeft && X < charRight) to.column = static_cast<int32_t>(X / cw - v.layout.charStart);
  return to;
}
