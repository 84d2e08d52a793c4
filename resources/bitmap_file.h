// Compile-time writer of two-colour pictures in the 1.x bitmap file layout
// of pm/templates.h: a 14-byte file header, a 12-byte info header, a colour
// table of black (index 0) and white (index 1), then the rows bottom-up,
// each padded to a multiple of 4 bytes, the leftmost pixel in the highest
// bit.
#pragma once

#include "resources/template_writer.h"

inline constexpr unsigned kBitmapHeaderBytes = 14 + 12 + 2 * 3;

constexpr unsigned BitmapRowBytes(unsigned width) { return (width + 31) / 32 * 4; }

// Writes the headers and colour table for a picture of width x height
// stored rows (for an icon, height counts both masks).
constexpr void WriteBitmapHeaders(TemplateWriter& w, char t0, char t1, unsigned width, unsigned height,
                                  int xHotspot, int yHotspot) {
  const unsigned size = kBitmapHeaderBytes + BitmapRowBytes(width) * height;
  w.Byte(static_cast<unsigned char>(t0));
  w.Byte(static_cast<unsigned char>(t1));
  w.Long(size);
  w.Word(static_cast<unsigned>(xHotspot) & 0xFFFF);
  w.Word(static_cast<unsigned>(yHotspot) & 0xFFFF);
  w.Long(kBitmapHeaderBytes);
  w.Long(12);
  w.Word(width);
  w.Word(height);
  w.Word(1);  // planes
  w.Word(1);  // bits per pixel
  for (int i = 0; i < 3; ++i) w.Byte(0x00);  // black
  for (int i = 0; i < 3; ++i) w.Byte(0xFF);  // white
}

// Writes height rows of width pixels; bit(x, yFromTop) gives each pixel's
// bit.  Rows are stored bottom-up.
template <typename Bit>
constexpr void WriteBitmapRows(TemplateWriter& w, unsigned width, unsigned height, Bit bit) {
  for (unsigned row = 0; row < height; ++row) {
    const unsigned y = height - 1 - row;
    for (unsigned byte = 0; byte < BitmapRowBytes(width); ++byte) {
      unsigned value = 0;
      for (unsigned b = 0; b < 8; ++b) {
        const unsigned x = byte * 8 + b;
        if (x < width && bit(x, y)) value |= 0x80u >> b;
      }
      w.Byte(value);
    }
  }
}
