// The cells of one dump line: where the address, the hex pairs and the
// characters stand.  Files under 4 GiB use the narrow layout, 76 cells with a
// 9-cell address "HHHH:LLL-".  Larger files widen only the address field, by
// four hex digits in front ("HHHHHHHH:LLL-"), and everything behind it moves
// right by those four cells.
#pragma once

#include <cstdint>

struct DumpLayout {
  int addressCells;  // cells of the address field, "-" included
  int hexStart;      // first cell of byte 0's hex pair
  int charStart;     // cell of byte 0's character
  int lineCells;     // cells of the whole line, trailing space included

  constexpr int HexCell(int byte) const { return hexStart + 3 * byte; }
  constexpr int CharCell(int byte) const { return charStart + byte; }
  constexpr bool operator==(const DumpLayout&) const = default;
};

inline constexpr DumpLayout kNarrowLayout{9, 10, 59, 76};
inline constexpr DumpLayout kWideLayout{13, 14, 63, 80};
inline constexpr int kMaxLineCells = 80;
inline constexpr uint64_t kWideLayoutThreshold = uint64_t{1} << 32;

constexpr DumpLayout LayoutForFileSize(uint64_t fileSize) {
  return fileSize > kWideLayoutThreshold ? kWideLayout : kNarrowLayout;
}
