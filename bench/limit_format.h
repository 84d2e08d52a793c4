// The limit program's formatter: each 16 bytes made into its 76-cell line
// with SSSE3 (the address, the hex pairs, the characters, as the program
// lays them out for files under 4 GiB) and LF CR, nothing else.  Shared by
// the benchmarks that hold the program's dump against the machine's limit.
#pragma once

#include <tmmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace limit_format {

constexpr size_t kLine = 78;

__attribute__((target("ssse3"))) inline void Digits(__m128i v, __m128i& first, __m128i& second) {
  const __m128i table = _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i high = _mm_shuffle_epi8(table, _mm_and_si128(_mm_srli_epi16(v, 4), nibble));
  const __m128i low = _mm_shuffle_epi8(table, _mm_and_si128(v, nibble));
  first = _mm_unpacklo_epi8(high, low);
  second = _mm_unpackhi_epi8(high, low);
}

// "HHHH:LLL- " then 16 x "HH " then " " and 16 characters, " ", LF CR.
__attribute__((target("ssse3"))) inline void FormatLine(const unsigned char* bytes, uint32_t offset, char* out) {
  constexpr char z = -1;
  __m128i first, second;
  Digits(_mm_cvtsi32_si128(static_cast<int>(offset)), first, second);
  // Digits of the offset's bytes 3, 2 (the high pairs), then 1 and 0
  // without byte 0's low digit.
  const __m128i address = _mm_shuffle_epi8(first, _mm_setr_epi8(6, 7, 4, 5, z, 2, 3, 0, z, z, z, z, z, z, z, z));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_or_si128(address, _mm_setr_epi8(0, 0, 0, 0, ':', 0, 0, 0, '-', ' ', 0, 0, 0, 0, 0, 0)));
  Digits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), first, second);
  char* hex = out + 10;
  const __m128i p0 = _mm_shuffle_epi8(first, _mm_setr_epi8(0, 1, z, 2, 3, z, 4, 5, z, 6, 7, z, 8, 9, z, 10));
  const __m128i p1 = _mm_or_si128(_mm_shuffle_epi8(first, _mm_setr_epi8(11, z, 12, 13, z, 14, 15, z, z, z, z, z, z, z, z, z)),
                                  _mm_shuffle_epi8(second, _mm_setr_epi8(z, z, z, z, z, z, z, z, 0, 1, z, 2, 3, z, 4, 5)));
  const __m128i p2 = _mm_shuffle_epi8(second, _mm_setr_epi8(z, 6, 7, z, 8, 9, z, 10, 11, z, 12, 13, z, 14, 15, z));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(hex),
                   _mm_or_si128(p0, _mm_setr_epi8(0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 16),
                   _mm_or_si128(p1, _mm_setr_epi8(0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 32),
                   _mm_or_si128(p2, _mm_setr_epi8(' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ')));
  out[58] = ' ';
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  // 0x20..0x7E, moved to -128..-34 for a signed compare.
  const __m128i printable = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(0x60)), _mm_set1_epi8(-33));
  const __m128i shown = _mm_or_si128(_mm_and_si128(printable, v), _mm_andnot_si128(printable, _mm_set1_epi8('.')));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 59), shown);
  out[75] = ' ';
  out[76] = '\n';
  out[77] = '\r';
}

// The partial last line: the missing bytes' cells blank.
inline void FormatShortLine(const unsigned char* bytes, size_t count, uint32_t offset, char* out) {
  unsigned char full[16] = {};
  std::memcpy(full, bytes, count);
  FormatLine(full, offset, out);
  std::memset(out + 10 + 3 * count, ' ', 3 * (16 - count));
  std::memset(out + 59 + count, ' ', 16 - count);
}

}  // namespace limit_format
