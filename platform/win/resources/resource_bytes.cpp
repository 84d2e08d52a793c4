/*
 * Copies a resource out of its segment into an owned vector, and reads such bytes with a
 * bounds-checked cursor. A failed read sets a flag that is never cleared, so callers may read
 * several fields and test Failed once.
 */
#include "platform/win/resources/resources.h"

#include <cstring>

#include "pm/dos.h"

namespace win {

std::optional<std::vector<BYTE>> LoadResourceBytes(HMODULE hmod, USHORT type, USHORT id) {
  SEL sel = 0;
  if (DosGetResource(hmod, type, id, &sel) != 0) return std::nullopt;
  ULONG size = 0;
  std::vector<BYTE> bytes;
  // A failed size query or a size of zero yields an empty vector, not nullopt; the segment is
  // freed either way.
  if (DosSizeSeg(sel, &size) == 0 && size > 0) {
    bytes.resize(size);
    std::memcpy(bytes.data(), MAKEP(sel, 0), size);
  }
  DosFreeSeg(sel);
  return bytes;
}

USHORT TemplateReader::Word() {
  if (Remaining() < 2) {
    failed_ = true;
    // A lone last byte is given up, so later reads fail too.
    offset_ = size_;
    return 0;
  }
  const USHORT value = static_cast<USHORT>(data_[offset_] | (data_[offset_ + 1] << 8));
  offset_ += 2;
  return value;
}

BYTE TemplateReader::Byte() {
  if (Remaining() < 1) {
    failed_ = true;
    return 0;
  }
  return data_[offset_++];
}

std::string TemplateReader::Text() {
  std::string text;
  while (Remaining() > 0) {
    const BYTE b = data_[offset_++];
    if (b == 0) return text;
    text.push_back(static_cast<char>(b));
  }
  failed_ = true;
  return text;
}

// Too large a count is cut to what remains and marks this reader, not the returned one, as failed.
TemplateReader TemplateReader::Sub(size_t count) {
  if (count > Remaining()) {
    failed_ = true;
    count = Remaining();
  }
  TemplateReader sub(data_ + offset_, count);
  offset_ += count;
  return sub;
}

void TemplateReader::Skip(size_t count) {
  if (count > Remaining()) {
    failed_ = true;
    count = Remaining();
  }
  offset_ += count;
}

}  // namespace win
