/*
 * Writes a surface as an 8-bit RGB PNG, converting one row at a time into a reused buffer. An
 * empty surface, a file that cannot be opened or a libpng error gives false.
 */
#include "platform/testing/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace driver {

namespace {
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
}  // namespace

bool WritePng(const display::Surface& surface, const std::string& path) {
  if (surface.Width() == 0 || surface.Height() == 0) return false;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Allocated before setjmp, so that a libpng error jumping back there does not skip the vector's
  // construction or destruction.
  std::vector<png_byte> row(static_cast<size_t>(surface.Width()) * 3);
  // libpng reports errors by jumping here, where setjmp then returns nonzero.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.Width()), static_cast<png_uint_32>(surface.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < surface.Height(); ++y) {
    const display::Pixel* src = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x) {
      // The top byte of the pixel is left out: 0xFF102030 is written as 10, 20, 30 in hexadecimal.
      row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(src[x] >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace driver
