// Writes the desktop icons from the program's own icon resource: PNG files
// at the sizes icon themes ask for and one scalable SVG, so that the menu,
// the file manager and the window show the same picture.
//
//   vexlor_icon_export OUTDIR      writes OUTDIR/vexlor-N.png (N = 16 ... 256)
//                                  and OUTDIR/vexlor.svg
//
// The icon is read back from its resource bytes (a two-colour 1.x bitmap
// with an AND mask and an XOR mask), not from the code that draws it.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "resources/pictures.h"

namespace {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied by a while averaging
};

// The icon's pixels, x from the left, y from the top.
struct Picture {
  unsigned width = 0, height = 0;
  std::vector<Rgba> pixels;
  const Rgba& at(unsigned x, unsigned y) const { return pixels[y * width + x]; }
};

unsigned Word(std::span<const BYTE> bytes, size_t at) { return bytes[at] | (bytes[at + 1] << 8); }
unsigned long Long(std::span<const BYTE> bytes, size_t at) { return Word(bytes, at) | (Word(bytes, at + 2) << 16); }

bool Bit(std::span<const BYTE> bytes, size_t rowStart, unsigned x) {
  return (bytes[rowStart + x / 8] & (0x80u >> (x % 8))) != 0;
}

// Decodes the "IC" file: headers, a black and white colour table, then the
// AND mask and the XOR mask, each height rows stored bottom-up.
bool DecodeIcon(std::span<const BYTE> file, Picture& out) {
  if (file.size() < 32 || file[0] != 'I' || file[1] != 'C') return false;
  const unsigned long bits = Long(file, 10);
  const unsigned width = Word(file, 18), height = Word(file, 20) / 2;
  const unsigned rowBytes = (width + 31) / 32 * 4;
  if (Word(file, 24) != 1 || bits + 2ul * height * rowBytes > file.size()) return false;
  out.width = width;
  out.height = height;
  out.pixels.assign(size_t{width} * height, Rgba{});
  for (unsigned y = 0; y < height; ++y) {
    const unsigned stored = height - 1 - y;
    const size_t andRow = bits + size_t{stored} * rowBytes;
    const size_t xorRow = bits + size_t{height + stored} * rowBytes;
    for (unsigned x = 0; x < width; ++x) {
      if (Bit(file, andRow, x)) continue;  // the screen shows through
      const double v = Bit(file, xorRow, x) ? 1.0 : 0.0;
      out.pixels[size_t{y} * width + x] = Rgba{v, v, v, 1.0};
    }
  }
  return true;
}

// Each target pixel is the area-weighted average of the source pixels it
// covers: whole upscales stay crisp, 16 and 48 pixels blend evenly.
std::vector<uint8_t> Scale(const Picture& src, unsigned size) {
  std::vector<uint8_t> rgba(size_t{size} * size * 4);
  const double step = static_cast<double>(src.width) / size;
  for (unsigned ty = 0; ty < size; ++ty) {
    for (unsigned tx = 0; tx < size; ++tx) {
      const double x0 = tx * step, x1 = (tx + 1) * step, y0 = ty * step, y1 = (ty + 1) * step;
      Rgba sum;
      for (unsigned sy = static_cast<unsigned>(y0); sy < src.height && sy < y1; ++sy) {
        const double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (unsigned sx = static_cast<unsigned>(x0); sx < src.width && sx < x1; ++sx) {
          const double w = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
          const Rgba& p = src.at(sx, sy);
          const double area = w * h;
          sum.r += p.r * p.a * area;
          sum.g += p.g * p.a * area;
          sum.b += p.b * p.a * area;
          sum.a += p.a * area;
        }
      }
      const double total = step * step;
      const double a = sum.a / total;
      uint8_t* px = &rgba[(size_t{ty} * size + tx) * 4];
      auto channel = [&](double premultiplied) {
        return static_cast<uint8_t>(sum.a > 0 ? premultiplied / sum.a * 255.0 + 0.5 : 0);
      };
      px[0] = channel(sum.r);
      px[1] = channel(sum.g);
      px[2] = channel(sum.b);
      px[3] = static_cast<uint8_t>(a * 255.0 + 0.5);
    }
  }
  return rgba;
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, unsigned size) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, out);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (unsigned y = 0; y < size; ++y) png_write_row(png, &rgba[size_t{y} * size * 4]);
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0 && ok;
}

// One rectangle per run of equal pixels in a row, on a 32-unit grid.
bool WriteSvg(const std::string& path, const Picture& src) {
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << src.width << "\" height=\"" << src.height
      << "\" viewBox=\"0 0 " << src.width << ' ' << src.height << "\" shape-rendering=\"crispEdges\">\n";
  for (unsigned y = 0; y < src.height; ++y) {
    unsigned x = 0;
    while (x < src.width) {
      const Rgba& p = src.at(x, y);
      unsigned end = x + 1;
      while (end < src.width && src.at(end, y).a == p.a && src.at(end, y).r == p.r) ++end;
      if (p.a > 0) {
        out << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\""
            << (p.r > 0 ? "#ffffff" : "#000000") << "\"/>\n";
      }
      x = end;
    }
  }
  out << "</svg>\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  Picture icon;
  if (!DecodeIcon(IconFile(), icon)) {
    std::fprintf(stderr, "the icon resource is not a two-colour icon\n");
    return 1;
  }
  for (unsigned size : {16u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string path = dir + "/vexlor-" + std::to_string(size) + ".png";
    if (!WritePng(path, Scale(icon, size), size)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (!WriteSvg(dir + "/vexlor.svg", icon)) {
    std::fprintf(stderr, "cannot write %s/vexlor.svg\n", dir.c_str());
    return 1;
  }
  return 0;
}
