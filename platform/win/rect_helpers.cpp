// The Win*Rect helpers.  Rectangles exclude their right and top edges; an
// empty rectangle has no width or no height.
#include "platform/win/region.h"

// The corners are stored unchecked, so reversed ones are accepted and later count as empty.
BOOL WinSetRect(HAB, PRECTL prcl, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop) {
  if (!prcl) return FALSE;
  *prcl = RECTL{xLeft, yBottom, xRight, yTop};
  return TRUE;
}

BOOL WinSetRectEmpty(HAB, PRECTL prcl) {
  if (!prcl) return FALSE;
  *prcl = RECTL{0, 0, 0, 0};
  return TRUE;
}

BOOL WinCopyRect(HAB, PRECTL prclDst, const RECTL* prclSrc) {
  if (!prclDst || !prclSrc) return FALSE;
  *prclDst = *prclSrc;
  return TRUE;
}

// A null pointer counts as an empty rectangle here, where the other helpers answer FALSE.
BOOL WinIsRectEmpty(HAB, const RECTL* prcl) { return !prcl || win::RectEmpty(*prcl) ? TRUE : FALSE; }

BOOL WinEqualRect(HAB, const RECTL* a, const RECTL* b) {
  if (!a || !b) return FALSE;
  bool ea = win::RectEmpty(*a), eb = win::RectEmpty(*b);
  // Two empty rectangles are equal whatever their corners, so {5,5,5,9} equals {0,0,0,0}; an empty
  // one never equals one with pixels.
  if (ea || eb) return ea && eb ? TRUE : FALSE;
  return a->xLeft == b->xLeft && a->yBottom == b->yBottom && a->xRight == b->xRight && a->yTop == b->yTop ? TRUE
                                                                                                          : FALSE;
}

// The destination is written even when the result is FALSE: rectangles that do not overlap leave
// it all zero.
BOOL WinIntersectRect(HAB, PRECTL prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  *prclDst = win::RectIntersect(*a, *b);
  return win::RectEmpty(*prclDst) ? FALSE : TRUE;
}

// With valid pointers, FALSE means that both sources were empty; one empty source yields the other
// unchanged.
BOOL WinUnionRect(HAB, PRECTL prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  *prclDst = win::RectUnion(*a, *b);
  return win::RectEmpty(*prclDst) ? FALSE : TRUE;
}

BOOL WinOffsetRect(HAB, PRECTL prcl, LONG cx, LONG cy) {
  if (!prcl) return FALSE;
  *prcl = win::RectOffset(*prcl, cx, cy);
  return TRUE;
}

BOOL WinPtInRect(HAB, const RECTL* prcl, const POINTL* pptl) {
  if (!prcl || !pptl) return FALSE;
  // Left and bottom edges are inside, right and top are not: {0,0,10,10} holds (0,0) and (9,9) but
  // not (10,5).
  return pptl->x >= prcl->xLeft && pptl->x < prcl->xRight && pptl->y >= prcl->yBottom && pptl->y < prcl->yTop
             ? TRUE
             : FALSE;
}
