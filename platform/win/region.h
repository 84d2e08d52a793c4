// A region: a set of pixels kept as non-overlapping rectangles.  Used for
// update regions (window coordinates, y up) and for visible areas.  The
// rectangles exclude their right and top edges, as RECTL does; the type
// itself only cares about minimum and maximum corners, so it serves surface
// boxes as well.
#pragma once

#include <vector>

#include "pm/win.h"

namespace win {

bool RectEmpty(const RECTL& r);
RECTL RectIntersect(const RECTL& a, const RECTL& b);
RECTL RectUnion(const RECTL& a, const RECTL& b);  // bounding rectangle
RECTL RectOffset(const RECTL& r, LONG dx, LONG dy);

class Region {
 public:
  Region() = default;
  explicit Region(const RECTL& r) { Add(r); }

  bool Empty() const { return rects_.empty(); }
  const std::vector<RECTL>& Rects() const { return rects_; }
  // The bounding rectangle; all zero when empty.
  RECTL Bounds() const;
  long long Area() const;
  bool Contains(LONG x, LONG y) const;
  // RGN_NULL, RGN_RECT or RGN_COMPLEX.
  SHORT Complexity() const;

  void Clear() { rects_.clear(); }
  void Add(const RECTL& r);
  void Add(const Region& other);
  void Subtract(const RECTL& r);
  void Subtract(const Region& other);
  void Intersect(const RECTL& r);
  void Intersect(const Region& other);
  void Offset(LONG dx, LONG dy);

 private:
  void Coalesce();
  std::vector<RECTL> rects_;
};

}  // namespace win
