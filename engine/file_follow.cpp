#include "engine/file_follow.h"

#include <algorithm>

#include "engine/dump_line.h"
#include "engine/viewport_math.h"

bool FollowFileSize(ViewState& v, uint64_t size) {
  if (size == v.fileSize) return false;
  v.fileSize = size;
  v.lineCount = (size + 15) >> 4;
  const DumpLayout layout = LayoutForFileSize(size);
  if (layout != v.layout) {
    v.layout = layout;
    v.viewRect.xRight = std::min<int64_t>(v.viewRect.xLeft + v.clientWidth, LineWidth(v));
  }
  // The view stays on the file: when its top is past the last line that
  // can be at the top, it moves up to show the end of the dump.
  const int64_t lastTop = std::max<int64_t>(static_cast<int64_t>(v.lineCount) - VisibleLines(v), 0);
  if (v.topLine > lastTop) MoveViewLines(v, lastTop - v.topLine);
  const int64_t lastLine = std::max<int64_t>(static_cast<int64_t>(v.lineCount) - 1, 0);
  if (v.cursorLine > lastLine) v.cursorLine = lastLine;
  if (v.lineCount == 0) v.cursorColumn = 0;
  return true;
}

FollowedRepaint RepaintAfterFollow(const ViewState& before, const ViewState& after) {
  const bool viewKept = after.fileSize > before.fileSize && after.layout == before.layout &&
                        after.topLine == before.topLine && after.viewRect.xLeft == before.viewRect.xLeft &&
                        after.viewRect.xRight == before.viewRect.xRight && after.cursorLine == before.cursorLine &&
                        after.cursorColumn == before.cursorColumn;
  if (!viewKept) return {};
  // Window y of a line's top and bottom: document y less the view's bottom.
  const int64_t first = static_cast<int64_t>(before.fileSize / kLineBytes);
  const int64_t last = static_cast<int64_t>((after.fileSize - 1) / kLineBytes);
  const int64_t top = -first * after.lineHeight - after.viewRect.yBottom;
  const int64_t bottom = -(last + 1) * after.lineHeight - after.viewRect.yBottom;
  FollowedRepaint repaint;
  repaint.whole = false;
  repaint.rows.xLeft = 0;
  repaint.rows.xRight = after.clientWidth;
  repaint.rows.yTop = static_cast<LONG>(std::clamp<int64_t>(top, 0, after.areaHeight));
  repaint.rows.yBottom = static_cast<LONG>(std::clamp<int64_t>(bottom, 0, after.areaHeight));
  return repaint;
}
