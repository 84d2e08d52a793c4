#include "platform/display/fill_box.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace display {

namespace {

// Rows at least this wide stream; narrower ones (cells, small boxes) stay
// in the cache for what is drawn over them next.
constexpr int kStreamingWidth = 1024;

#if defined(__SSE2__)
void StreamRow(Pixel* row, int n, Pixel value) {
  Pixel* p = row;
  Pixel* const end = row + n;
  while (p < end && (reinterpret_cast<uintptr_t>(p) & 15) != 0) *p++ = value;
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  for (; end - p >= 4; p += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p), four);
  while (p < end) *p++ = value;
}
#endif

// Writes `value` from `left` to `right` (excluded) of `row`; returns
// whether it streamed.
bool WriteRun(Pixel* row, int left, int right, Pixel value) {
  if (left >= right) return false;
#if defined(__SSE2__)
  if (right - left >= kStreamingWidth) {
    StreamRow(row + left, right - left, value);
    return true;
  }
#endif
  std::fill(row + left, row + right, value);
  return false;
}

}  // namespace

Box FillBox(Surface& surface, const Box& box, Pixel value) {
  const Box b = box.Intersect(surface.Bounds());
  if (b.Empty()) return {};
  bool streamed = false;
  Box written;
  for (int y = b.top; y < b.bottom; ++y) {
    // Only what a fill of this value has not left in the row is written.
    auto [heldLeft, heldRight] = surface.HeldFill(y, value);
    if (heldLeft >= heldRight) heldLeft = heldRight = b.right;
    if (heldLeft <= b.left && b.right <= heldRight) continue;
    Pixel* row = surface.FillSpan(y, b.left, b.right, value);
    const int firstEnd = std::min(b.right, heldLeft);
    const int secondStart = std::max(b.left, heldRight);
    streamed |= WriteRun(row, b.left, firstEnd, value);
    streamed |= WriteRun(row, secondStart, b.right, value);
    written = written.Union({b.left < firstEnd ? b.left : secondStart, y, secondStart < b.right ? b.right : firstEnd,
                             y + 1});
  }
#if defined(__SSE2__)
  if (streamed) _mm_sfence();  // the streamed pixels are in place before anything reads them
#endif
  return written;
}

}  // namespace display
