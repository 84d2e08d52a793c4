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

}  // namespace

void FillBox(Surface& surface, const Box& box, Pixel value) {
  const Box b = box.Intersect(surface.Bounds());
  if (b.Empty()) return;
  // Rows that a fill of this value left as they are need no writing.
#if defined(__SSE2__)
  if (b.Width() >= kStreamingWidth) {
    bool streamed = false;
    for (int y = b.top; y < b.bottom; ++y) {
      if (surface.HoldsFill(y, b.left, b.right, value)) continue;
      StreamRow(surface.FillSpan(y, b.left, b.right, value) + b.left, b.Width(), value);
      streamed = true;
    }
    if (streamed) _mm_sfence();  // the streamed pixels are in place before anything reads them
    return;
  }
#endif
  for (int y = b.top; y < b.bottom; ++y) {
    if (surface.HoldsFill(y, b.left, b.right, value)) continue;
    Pixel* row = surface.FillSpan(y, b.left, b.right, value);
    std::fill(row + b.left, row + b.right, value);
  }
}

}  // namespace display
