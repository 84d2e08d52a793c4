/*
 * Decodes a one-bit icon resource into a colour surface and a mask, and gives both to the host
 * window of a frame. The header and palette go through TemplateReader; the pixel rows are then
 * addressed directly in the data, once their extent has been checked against its size.
 */
#include "platform/win/std_window/std_window.h"

#include "platform/win/host_windows.h"
#include "platform/win/resources/resources.h"

namespace win {

namespace {

struct BitmapHeader {
  USHORT cx = 0;
  USHORT cy = 0;
  USHORT planes = 0;
  USHORT bitCount = 0;
  ULONG offBits = 0;
};

ULONG Long(TemplateReader& reader) {
  // The low word needs a statement of its own, since the operands of | may be evaluated in either
  // order.
  const ULONG low = reader.Word();
  return low | (static_cast<ULONG>(reader.Word()) << 16);
}

// The leftmost pixel is the highest bit: x = 10 tests bit 5 of byte 1.
bool Bit(const BYTE* row, int x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

}  // namespace

std::optional<IconImage> ParseIcon(const BYTE* data, size_t size) {
  TemplateReader reader(data, size);
  const USHORT type = reader.Word();
  if (type != ('I' | ('C' << 8))) return std::nullopt;
  Long(reader);  // cbSize
  reader.Word();  // hot spot
  reader.Word();
  BitmapHeader header;
  header.offBits = Long(reader);
  if (Long(reader) != 12) return std::nullopt;
  header.cx = reader.Word();
  header.cy = reader.Word();
  header.planes = reader.Word();
  header.bitCount = reader.Word();
  // The stored height covers both masks, so it must be at least 2 to give one row of icon.
  if (reader.Failed() || header.planes != 1 || header.bitCount != 1 || header.cx == 0 || header.cy < 2) {
    return std::nullopt;
  }
  display::Pixel palette[2] = {0, 0xFFFFFF};
  for (display::Pixel& entry : palette) {
    // Palette entries are stored blue first.
    const BYTE blue = reader.Byte();
    const BYTE green = reader.Byte();
    const BYTE red = reader.Byte();
    entry = display::Rgb(red, green, blue);
  }
  const int width = header.cx;
  const int height = header.cy / 2;
  // Rows are padded to whole 4-byte units: 33 pixels take 8 bytes.
  const size_t stride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  if (reader.Failed() || header.offBits + stride * header.cy > size) return std::nullopt;

  IconImage image{display::Surface(width, height), display::Surface(width, height)};
  const BYTE* bits = data + header.offBits;
  for (int row = 0; row < height; ++row) {
    // Rows are stored bottom-up: the AND mask first, then the XOR mask.
    const BYTE* andRow = bits + stride * static_cast<size_t>(row);
    const BYTE* xorRow = bits + stride * static_cast<size_t>(row + height);
    // The first stored row goes to the bottom of the surface: with height 32, row 0 lands at y =
    // 31.
    const int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const bool andBit = Bit(andRow, x);
      const bool xorBit = Bit(xorRow, x);
      // Only AND set with XOR clear is transparent. With both set the pixel stays opaque and
      // becomes black; with AND clear, XOR picks the palette entry.
      const bool transparent = andBit && !xorBit;
      image.mask.Set(x, y, transparent ? 0 : 0xFFFFFF);
      image.color.Set(x, y, andBit ? 0 : palette[xorBit ? 1 : 0]);
    }
  }
  return image;
}

// Returns false, leaving the frame's icon alone, when the resource is missing, does not parse or
// the frame has no host window.
bool SetFrameIcon(HWND frame, HMODULE hmod, USHORT id) {
  const auto bytes = LoadResourceBytes(hmod, RT_POINTER, id);
  if (!bytes) return false;
  const auto image = ParseIcon(bytes->data(), bytes->size());
  display::HostWindow* host = win::HostWindowOf(frame);
  if (!image || host == nullptr) return false;
  host->SetIcon(image->color, image->mask);
  return true;
}

}  // namespace win
