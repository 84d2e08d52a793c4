/*
 * Does the rectangle arithmetic and builds pixel sets from it as lists of rectangles that never
 * overlap. Adding cuts the new rectangle against those already stored and keeps only the uncovered
 * pieces; subtracting splits the stored ones with the same helper. Both then merge neighbours, so
 * the list stays short. Area relies on the absence of overlap, and every change to the list has to
 * preserve it.
 */
#include "platform/win/region.h"

#include <algorithm>

namespace win {

// Reversed corners count as empty too, which lets an intersection be tested directly.
bool RectEmpty(const RECTL& r) { return r.xLeft >= r.xRight || r.yBottom >= r.yTop; }

RECTL RectIntersect(const RECTL& a, const RECTL& b) {
  RECTL r{std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
          std::min(a.yTop, b.yTop)};
  // Inputs that do not meet give reversed corners: {0,0,4,4} and {6,0,9,4} give left 6 and right
  // 4. They are replaced by the all-zero rectangle.
  if (RectEmpty(r)) return RECTL{0, 0, 0, 0};
  return r;
}

RECTL RectUnion(const RECTL& a, const RECTL& b) {
  // An empty input is ignored, or its corners would stretch the result; Bounds depends on this
  // when it starts from an all-zero rectangle.
  if (RectEmpty(a)) return b;
  if (RectEmpty(b)) return a;
  return {std::min(a.xLeft, b.xLeft), std::min(a.yBottom, b.yBottom), std::max(a.xRight, b.xRight),
          std::max(a.yTop, b.yTop)};
}

RECTL RectOffset(const RECTL& r, LONG dx, LONG dy) {
  return {r.xLeft + dx, r.yBottom + dy, r.xRight + dx, r.yTop + dy};
}

namespace {

// The parts of `a` outside `cut`: up to four rectangles (bands below and
// above, then the left and right pieces of the middle band).
void SubtractInto(const RECTL& a, const RECTL& cut, std::vector<RECTL>& out) {
  RECTL overlap = RectIntersect(a, cut);
  if (RectEmpty(overlap)) {
    out.push_back(a);
    return;
  }
  // Cutting {3,3,6,6} out of {0,0,10,10} gives {0,0,10,3} below, {0,6,10,10} above, {0,3,3,6} left
  // and {6,3,10,6} right. The side pieces span only the overlap's height, so no two pieces
  // overlap.
  if (a.yBottom < overlap.yBottom) out.push_back({a.xLeft, a.yBottom, a.xRight, overlap.yBottom});
  if (overlap.yTop < a.yTop) out.push_back({a.xLeft, overlap.yTop, a.xRight, a.yTop});
  if (a.xLeft < overlap.xLeft) out.push_back({a.xLeft, overlap.yBottom, overlap.xLeft, overlap.yTop});
  if (overlap.xRight < a.xRight)
    out.push_back({overlap.xRight, overlap.yBottom, a.xRight, overlap.yTop});
}

// Grows a to take in b and leaves b for the caller to erase. A full common edge is required, as
// otherwise the joined shape would not be a rectangle.
bool TryMerge(RECTL& a, const RECTL& b) {
  if (a.yBottom == b.yBottom && a.yTop == b.yTop) {
    if (a.xRight == b.xLeft) { a.xRight = b.xRight; return true; }
    if (b.xRight == a.xLeft) { a.xLeft = b.xLeft; return true; }
  }
  if (a.xLeft == b.xLeft && a.xRight == b.xRight) {
    if (a.yTop == b.yBottom) { a.yTop = b.yTop; return true; }
    if (b.yTop == a.yBottom) { a.yBottom = b.yBottom; return true; }
  }
  return false;
}

}  // namespace

RECTL Region::Bounds() const {
  RECTL b{0, 0, 0, 0};
  for (const RECTL& r : rects_) b = RectUnion(b, r);
  return b;
}

long long Region::Area() const {
  long long area = 0;
  for (const RECTL& r : rects_)
    area += static_cast<long long>(r.xRight - r.xLeft) * (r.yTop - r.yBottom);
  return area;
}

bool Region::Contains(LONG x, LONG y) const {
  for (const RECTL& r : rects_)
    if (x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop) return true;
  return false;
}

SHORT Region::Complexity() const {
  if (rects_.empty()) return RGN_NULL;
  return rects_.size() == 1 ? RGN_RECT : RGN_COMPLEX;
}

void Region::Add(const RECTL& r) {
  if (RectEmpty(r)) return;
  std::vector<RECTL> pieces{r};
  // Each pass keeps what lies outside one more stored rectangle. When no piece is left, the area
  // was already covered and the list stays as it was.
  for (const RECTL& have : rects_) {
    std::vector<RECTL> next;
    for (const RECTL& p : pieces) SubtractInto(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  Coalesce();
}

void Region::Add(const Region& other) {
  for (const RECTL& r : other.rects_) Add(r);
}

void Region::Subtract(const RECTL& r) {
  if (RectEmpty(r) || rects_.empty()) return;
  std::vector<RECTL> next;
  for (const RECTL& have : rects_) SubtractInto(have, r, next);
  rects_.swap(next);
  Coalesce();
}

void Region::Subtract(const Region& other) {
  for (const RECTL& r : other.rects_) Subtract(r);
}

// Clipping cannot create overlap, and an empty r leaves the region empty. The pieces are not
// merged here.
void Region::Intersect(const RECTL& r) {
  std::vector<RECTL> next;
  for (const RECTL& have : rects_) {
    RECTL i = RectIntersect(have, r);
    if (!RectEmpty(i)) next.push_back(i);
  }
  rects_.swap(next);
}

// Both lists are free of overlap, so the pairwise intersections are as well.
void Region::Intersect(const Region& other) {
  std::vector<RECTL> next;
  for (const RECTL& a : rects_)
    for (const RECTL& b : other.rects_) {
      RECTL i = RectIntersect(a, b);
      if (!RectEmpty(i)) next.push_back(i);
    }
  rects_.swap(next);
  Coalesce();
}

void Region::Offset(LONG dx, LONG dy) {
  for (RECTL& r : rects_) r = RectOffset(r, dx, dy);
}

// Joins rectangles that share a whole edge, so regions built from many
// small additions (a strip at a time) stay short.
void Region::Coalesce() {
  bool merged = true;
  // The search restarts after each merge, because the grown rectangle may now fit one that was
  // passed over before. Each merge removes a rectangle, so the loop ends.
  while (merged && rects_.size() > 1) {
    merged = false;
    for (size_t i = 0; i < rects_.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects_.size(); ++j)
        if (TryMerge(rects_[i], rects_[j])) {
          rects_.erase(rects_.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
  }
}

}  // namespace win
