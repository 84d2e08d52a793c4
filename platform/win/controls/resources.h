// Resources of the program's module as the window manager's loaders read
// them: the bytes of one resource, copied out of the kernel's segment, and
// a little-endian reader for the template formats of pm/templates.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pm/win.h"

namespace controls {

// The bytes of resource (type, id) of module hmod, or nothing when there is
// no such resource.
std::optional<std::vector<BYTE>> LoadResourceBytes(HMODULE hmod, USHORT type, USHORT id);

// Reads a template front to back; a read past the end sets the failed flag
// and yields zeros, so a truncated template is detected once, at the end.
class TemplateReader {
 public:
  TemplateReader(const BYTE* data, size_t size) : data_(data), size_(size) {}

  USHORT Word();
  BYTE Byte();
  // A NUL-terminated text (the NUL is consumed, not returned).
  std::string Text();
  // The next count bytes as a reader of their own.
  TemplateReader Sub(size_t count);
  void Skip(size_t count);

  size_t Offset() const { return offset_; }
  size_t Remaining() const { return offset_ < size_ ? size_ - offset_ : 0; }
  bool Failed() const { return failed_; }

 private:
  const BYTE* data_;
  size_t size_;
  size_t offset_ = 0;
  bool failed_ = false;
};

}  // namespace controls
