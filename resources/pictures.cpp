#include "resources/pictures.h"

#include "resources/bitmap_file.h"

namespace {

// ---- The icon: a dump page with a folded corner, an address column and
// four lines of hex pairs ---------------------------------------------------
constexpr unsigned kPageLeft = 4, kPageRight = 27, kPageTop = 1, kPageBottom = 30;
constexpr unsigned kFoldX = 21, kFoldY = 7;  // the fold runs from (21, 1) to (27, 7)

constexpr bool IsTextRow(unsigned y) { return y >= 10 && y <= 26 && (y - 10) % 5 < 2; }

constexpr bool IsTextCell(unsigned x, unsigned y) {
  if (x >= 7 && x <= 9) return true;  // the address
  if (x < 12 || x > 25) return false;
  const unsigned pair = (x - 12) / 3;
  if ((x - 12) % 3 == 2) return false;
  return ((pair + y / 5) % 4) != 3;  // some pairs left out, line by line
}

constexpr IconPixel IconAt(unsigned x, unsigned y) {
  if (x < kPageLeft || x > kPageRight || y < kPageTop || y > kPageBottom) return IconPixel::kTransparent;
  if (x >= kFoldX && y <= kFoldY) {
    const unsigned dx = x - kFoldX, dy = y - kPageTop;
    if (dx > dy) return IconPixel::kTransparent;  // cut-off corner
    if (dx == dy || x == kFoldX || y == kFoldY) return IconPixel::kBlack;
    return IconPixel::kWhite;
  }
  if (x == kPageLeft || x == kPageRight || y == kPageTop || y == kPageBottom) return IconPixel::kBlack;
  if (IsTextRow(y) && IsTextCell(x, y)) return IconPixel::kBlack;
  return IconPixel::kWhite;
}

constexpr std::vector<BYTE> BuildIcon() {
  TemplateWriter w;
  WriteBitmapHeaders(w, 'I', 'C', kIconSize, 2 * kIconSize, 16, 16);
  // The AND mask first: 1 keeps the screen (transparent), 0 paints.
  WriteBitmapRows(w, kIconSize, kIconSize,
                  [](unsigned x, unsigned y) { return IconAt(x, y) == IconPixel::kTransparent; });
  // Then the XOR mask: 1 is white where the AND mask paints.
  WriteBitmapRows(w, kIconSize, kIconSize, [](unsigned x, unsigned y) { return IconAt(x, y) == IconPixel::kWhite; });
  return w.Bytes();
}

// ---- Bitmap 110: a magnifying glass over rows of hex pairs ---------------
constexpr int kLensX = 40, kLensY = 40, kLensInner = 27, kLensOuter = 33;

constexpr bool BitmapBlackAt(unsigned ux, unsigned uy) {
  const int x = static_cast<int>(ux), y = static_cast<int>(uy);
  if (x < 2 || x > 96 || y < 2 || y > 96) return true;  // frame
  const int dx = x - kLensX, dy = y - kLensY, d2 = dx * dx + dy * dy;
  if (d2 >= kLensInner * kLensInner && d2 <= kLensOuter * kLensOuter) return true;  // rim
  const int along = x + y, across = x - y;
  if (across >= -4 && across <= 4 && along >= 2 * kLensX + 46 && along <= 184) return true;  // handle
  if (d2 < kLensInner * kLensInner) return y % 8 >= 3 && y % 8 <= 5 && x % 7 >= 1 && x % 7 <= 4;  // magnified
  return y % 8 == 4 && x % 4 >= 1 && x % 4 <= 2 && x >= 6 && x <= 92;  // small print
}

constexpr std::vector<BYTE> BuildBitmap() {
  TemplateWriter w;
  WriteBitmapHeaders(w, 'B', 'M', kBitmapSize, kBitmapSize, 0, 0);
  WriteBitmapRows(w, kBitmapSize, kBitmapSize, [](unsigned x, unsigned y) { return !BitmapBlackAt(x, y); });
  return w.Bytes();
}

constexpr const auto& kIcon = BuiltBytes<BuildIcon>;
constexpr const auto& kBitmap = BuiltBytes<BuildBitmap>;
static_assert(kIcon.size() == kIconFileBytes);
static_assert(kBitmap.size() == kBitmapFileBytes);

}  // namespace

std::span<const BYTE> IconFile() { return kIcon; }
std::span<const BYTE> BitmapFile() { return kBitmap; }

IconPixel IconPicture(unsigned x, unsigned y) { return IconAt(x, y); }
bool BitmapPictureWhite(unsigned x, unsigned y) { return !BitmapBlackAt(x, y); }
