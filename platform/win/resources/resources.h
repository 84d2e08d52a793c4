// Resource loading: the resources of the program's module as the window
// manager's loaders read them (the bytes of one resource, copied out of the
// kernel's segment), a little-endian reader for the template formats of
// pm/templates.h, and the menu template read into the menu control's record.
// WinLoadString (load_string.cpp) reads string bundles through them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/controls/menu.h"
#include "pm/win.h"

namespace win {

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

// Nothing when the bytes do not hold a whole template.  An item has a text
// when its style has MIS_TEXT or names no other kind of item.
std::optional<controls::MenuTemplate> ParseMenuTemplate(const BYTE* data, size_t size);

}  // namespace win
