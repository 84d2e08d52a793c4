#include "engine/full_line.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/hex_writer.h"

#if defined(__x86_64__)
#include <tmmintrin.h>
#define VEXLOR_FULL_LINE_SSSE3 1
#endif

namespace {

constexpr int kBytes = 16;
constexpr int kHexCells = 3 * kBytes;

// The cells between and after the areas are blanks: one after the address
// field, one after the hex area (whose last pair has its own), one at the
// end of the line.
template <const DumpLayout& layout>
constexpr bool kOneBlankAfterEachArea = layout.addressCells + 1 == layout.hexStart &&
                                        layout.hexStart + kHexCells + 1 == layout.charStart &&
                                        layout.charStart + kBytes + 1 == layout.lineCells;
static_assert(kOneBlankAfterEachArea<kNarrowLayout> && kOneBlankAfterEachArea<kWideLayout>);

// The character area: printable bytes as themselves, every other byte as
// ".".  b - 0x20 < 0x5F, unsigned, is the printable test without a branch.
inline void WriteChars(const BYTE* bytes, char* out) {
  using Bytes = unsigned char __attribute__((vector_size(16)));
  Bytes v;
  std::memcpy(&v, bytes, sizeof v);
  const Bytes printable = (v - 0x20) < 0x5F;  // all ones where printable
  const Bytes shown = (v & printable) | ((Bytes{} + '.') & ~printable);
  std::memcpy(out, &shown, sizeof shown);
}

// The blanks and the punctuation of the line, written around the fields.
template <const DumpLayout& layout>
inline void WriteSeparators(char* out) {
  out[layout.addressCells - 5] = ':';
  out[layout.addressCells - 1] = '-';
  out[layout.addressCells] = ' ';
  out[layout.charStart - 1] = ' ';
  out[layout.lineCells - 1] = ' ';
}

// The address digits: bits 16 and up as pairs, then bits 4-15 as one digit
// and a pair, around the ":".
template <const DumpLayout& layout>
void WriteAddressDigits(char* out, uint64_t offset) {
  constexpr int highPairs = (layout.addressCells - 5) / 2;
  uint64_t high = offset >> 16;
  for (int p = highPairs - 1; p >= 0; --p) {
    WriteHexPair(out + 2 * p, static_cast<uint8_t>(high));
    high >>= 8;
  }
  const unsigned low = static_cast<unsigned>(offset & 0xFFFF) >> 4;
  char* field = out + 2 * highPairs + 1;
  field[0] = hex_tables::kDigits[low >> 8];
  WriteHexPair(field + 1, static_cast<uint8_t>(low));
}

// The hex area two bytes at a time as "HH HH " with its two following cells
// in one 8-byte store; the next store (or, after the last pair, the blank
// and the characters written next) overwrites those two cells.
void WriteHexAreaPortable(const BYTE* bytes, char* cells) {
  static_assert(std::endian::native == std::endian::little, "cells are packed low byte first");
  constexpr uint64_t kSpaces = (uint64_t{' '} << 16) | (uint64_t{' '} << 40) | (uint64_t{' '} << 48) |
                               (uint64_t{' '} << 56);
  for (int i = 0; i < kBytes; i += 2) {
    uint16_t first, second;
    std::memcpy(&first, hex_tables::kPairs[bytes[i]].data(), 2);
    std::memcpy(&second, hex_tables::kPairs[bytes[i + 1]].data(), 2);
    const uint64_t pair = kSpaces | first | (uint64_t{second} << 24);
    std::memcpy(cells + 3 * i, &pair, 8);
  }
}

template <const DumpLayout& layout>
void WritePortable(const BYTE* bytes, uint64_t offset, char* out) {
  WriteAddressDigits<layout>(out, offset);
  WriteHexAreaPortable(bytes, out + layout.hexStart);
  WriteChars(bytes, out + layout.charStart);
  WriteSeparators<layout>(out);
}

// A line of a run and what follows it.
template <const DumpLayout& layout>
constexpr size_t kRunLineSize = layout.lineCells + 2;

template <const DumpLayout& layout>
inline void WriteLineEnd(char* line, LineEnd end) {
  line[layout.lineCells] = end[0];
  line[layout.lineCells + 1] = end[1];
}

template <const DumpLayout& layout>
void WriteRunPortable(const BYTE* bytes, size_t lines, uint64_t offset, LineEnd end, char* out) {
  for (size_t i = 0; i < lines; ++i, bytes += kBytes, offset += kBytes, out += kRunLineSize<layout>) {
    WritePortable<layout>(bytes, offset, out);
    WriteLineEnd<layout>(out, end);
  }
}

#ifdef VEXLOR_FULL_LINE_SSSE3

// Shuffle masks: -1 gives 0, which the separators then overwrite.
using Mask = std::array<char, 16>;
constexpr char z = -1;

// The address field from the digits of the offset's bytes, low byte first
// and high digit first ([2k] and [2k+1] are byte k's): the high pairs from
// the most significant down, then bits 12-15, 8-11 and 4-7.
template <const DumpLayout& layout>
constexpr Mask kAddressMask = [] {
  Mask mask{};
  for (char& m : mask) m = z;
  constexpr int highPairs = (layout.addressCells - 5) / 2;
  for (int p = 0; p < highPairs; ++p) {
    const int byte = highPairs + 1 - p;
    mask[2 * p] = static_cast<char>(2 * byte);
    mask[2 * p + 1] = static_cast<char>(2 * byte + 1);
  }
  mask[2 * highPairs + 1] = 2;
  mask[2 * highPairs + 2] = 3;
  mask[2 * highPairs + 3] = 0;
  return mask;
}();

__attribute__((target("ssse3"))) inline __m128i Load(const Mask& mask) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask.data()));
}

// The two digits of each byte of v, in order: digits of bytes 0-7, then of
// bytes 8-15.
__attribute__((target("ssse3"))) inline void Digits(__m128i v, __m128i& first, __m128i& second) {
  const __m128i table = _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i high = _mm_shuffle_epi8(table, _mm_and_si128(_mm_srli_epi16(v, 4), nibble));
  const __m128i low = _mm_shuffle_epi8(table, _mm_and_si128(v, nibble));
  first = _mm_unpacklo_epi8(high, low);
  second = _mm_unpackhi_epi8(high, low);
}

// The 32 digits spread over the 48 cells of the hex area with a blank after
// every pair, in three 16-byte stores.
__attribute__((target("ssse3"))) inline void StoreHexArea(__m128i first, __m128i second, char* cells) {
  // Cells 0-15: bytes 0-4 and the high digit of byte 5.
  const __m128i part0 = _mm_shuffle_epi8(first, _mm_setr_epi8(0, 1, z, 2, 3, z, 4, 5, z, 6, 7, z, 8, 9, z, 10));
  // Cells 16-31: the rest of byte 5, bytes 6 to 9 and the high digit of 10.
  const __m128i part1 = _mm_or_si128(
      _mm_shuffle_epi8(first, _mm_setr_epi8(11, z, 12, 13, z, 14, 15, z, z, z, z, z, z, z, z, z)),
      _mm_shuffle_epi8(second, _mm_setr_epi8(z, z, z, z, z, z, z, z, 0, 1, z, 2, 3, z, 4, 5)));
  // Cells 32-47: the rest of byte 10 and bytes 11 to 15.
  const __m128i part2 = _mm_shuffle_epi8(second, _mm_setr_epi8(z, 6, 7, z, 8, 9, z, 10, 11, z, 12, 13, z, 14, 15, z));
  const __m128i blanks0 = _mm_setr_epi8(0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0);
  const __m128i blanks1 = _mm_setr_epi8(0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0);
  const __m128i blanks2 = _mm_setr_epi8(' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ', 0, 0, ' ');
  auto* out = reinterpret_cast<__m128i*>(cells);
  _mm_storeu_si128(out, _mm_or_si128(part0, blanks0));
  _mm_storeu_si128(out + 1, _mm_or_si128(part1, blanks1));
  _mm_storeu_si128(out + 2, _mm_or_si128(part2, blanks2));
}

// The address field's punctuation and the blank after it, in the cells
// that kAddressMask leaves 0.
template <const DumpLayout& layout>
constexpr Mask kAddressPunctuation = [] {
  Mask cells{};
  cells[layout.addressCells - 5] = ':';
  cells[layout.addressCells - 1] = '-';
  cells[layout.addressCells] = ' ';
  return cells;
}();

// The character area as WriteChars builds it: 0x20..0x7E, moved to
// -128..-34, is what a signed compare with -33 finds below it.
__attribute__((target("ssse3"))) inline __m128i ShownChars(__m128i v) {
  const __m128i printable = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(0x60)), _mm_set1_epi8(-33));
  return _mm_or_si128(_mm_and_si128(printable, v), _mm_andnot_si128(printable, _mm_set1_epi8('.')));
}

// The address field, with its punctuation and blank, is stored 16 cells
// wide and the hex area over its end.  On a cache line of its own, as
// ReadLine (file_window.cpp).  The bytes are loaded once, before
// anything is stored (out may be where they came from).
template <const DumpLayout& layout>
__attribute__((target("ssse3"), aligned(64))) inline void WriteSsse3(const BYTE* bytes, uint64_t offset, char* out) {
  static_assert(layout.hexStart <= 16 && layout.addressCells + 1 == layout.hexStart);
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  __m128i first, second;
  Digits(_mm_cvtsi64_si128(static_cast<long long>(offset)), first, second);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(_mm_shuffle_epi8(first, Load(kAddressMask<layout>)),
                                                                 Load(kAddressPunctuation<layout>)));
  Digits(v, first, second);
  StoreHexArea(first, second, out + layout.hexStart);
  out[layout.charStart - 1] = ' ';
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + layout.charStart), ShownChars(v));
  out[layout.lineCells - 1] = ' ';
}

// The loop carries the target too, so that each line is written in place.
template <const DumpLayout& layout>
__attribute__((target("ssse3"))) void WriteRunSsse3(const BYTE* bytes, size_t lines, uint64_t offset, LineEnd end,
                                                    char* out) {
  for (size_t i = 0; i < lines; ++i, bytes += kBytes, offset += kBytes, out += kRunLineSize<layout>) {
    WriteSsse3<layout>(bytes, offset, out);
    WriteLineEnd<layout>(out, end);
  }
}

bool HasSsse3() { return __builtin_cpu_supports("ssse3"); }

#endif

}  // namespace

void WriteFullLinePortable(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out) {
  if (layout == kWideLayout) {
    WritePortable<kWideLayout>(bytes, offset, out);
  } else {
    WritePortable<kNarrowLayout>(bytes, offset, out);
  }
}

bool WriteFullLineVector(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out) {
#ifdef VEXLOR_FULL_LINE_SSSE3
  if (!HasSsse3()) return false;
  if (layout == kWideLayout) {
    WriteSsse3<kWideLayout>(bytes, offset, out);
  } else {
    WriteSsse3<kNarrowLayout>(bytes, offset, out);
  }
  return true;
#else
  (void)bytes, (void)offset, (void)layout, (void)out;
  return false;
#endif
}

void WriteFullLine(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out) {
  if (!WriteFullLineVector(bytes, offset, layout, out)) WriteFullLinePortable(bytes, offset, layout, out);
}

void WriteNarrowFullLine(const BYTE* bytes, uint64_t offset, char* out) {
#ifdef VEXLOR_FULL_LINE_SSSE3
  if (HasSsse3()) {
    WriteSsse3<kNarrowLayout>(bytes, offset, out);
    return;
  }
#endif
  WritePortable<kNarrowLayout>(bytes, offset, out);
}

void WriteFullLinesPortable(const BYTE* bytes, size_t lines, uint64_t offset, const DumpLayout& layout, LineEnd end,
                            char* out) {
  if (layout == kWideLayout) {
    WriteRunPortable<kWideLayout>(bytes, lines, offset, end, out);
  } else {
    WriteRunPortable<kNarrowLayout>(bytes, lines, offset, end, out);
  }
}

bool WriteFullLinesVector(const BYTE* bytes, size_t lines, uint64_t offset, const DumpLayout& layout, LineEnd end,
                          char* out) {
#ifdef VEXLOR_FULL_LINE_SSSE3
  if (!HasSsse3()) return false;
  if (layout == kWideLayout) {
    WriteRunSsse3<kWideLayout>(bytes, lines, offset, end, out);
  } else {
    WriteRunSsse3<kNarrowLayout>(bytes, lines, offset, end, out);
  }
  return true;
#else
  (void)bytes, (void)lines, (void)offset, (void)layout, (void)end, (void)out;
  return false;
#endif
}

void WriteFullLines(const BYTE* bytes, size_t lines, uint64_t offset, const DumpLayout& layout, LineEnd end,
                    char* out) {
  if (!WriteFullLinesVector(bytes, lines, offset, layout, end, out)) {
    WriteFullLinesPortable(bytes, lines, offset, layout, end, out);
  }
}
