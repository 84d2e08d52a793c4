// The dump as a screen reader reads it: the lines in view (never the whole
// file: a screen reader's offsets are 32-bit and files reach terabytes),
// each as the dump shows it, with the caret at the cursor's hex pair, the
// selection over the selected bytes in view, and a description of the
// cursor's place in words ("offset 0x1F, byte 0x48, H").
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/dump_layout.h"
#include "engine/selection.h"
#include "pm/types.h"

struct DumpView {
  uint64_t topLine = 0;    // the line at the top of the view
  int lines = 0;           // whole lines in view
  uint64_t fileSize = 0;
  DumpLayout layout = kNarrowLayout;
  uint64_t cursor = 0;     // the cursor's byte offset
  bool selected = false;   // `selection` holds the selected bytes
  ByteRange selection;
};

struct DumpText {
  std::string text;     // the lines in view, each ending in "\n"
  LONG caret = -1;      // byte offset into text; -1 when the cursor is not in view
  LONG selectionStart = 0;
  LONG selectionEnd = 0;  // equal to the start when nothing is selected in view
  std::string description;
};

// `bytes` holds the file's bytes from the top line's first byte on, `count`
// of them (at most the lines in view, fewer at the end of the file).
DumpText DescribeDump(const DumpView& view, const BYTE* bytes, size_t count);

// "offset 0x1F, byte 0x48, H": the cursor's offset, its byte and, for a
// printable byte, its character ("space" for 0x20); "offset 0x0, end of
// file" past the last byte.
std::string DescribeCursorByte(uint64_t offset, uint64_t fileSize, const BYTE* byte);

// A span [start, end) of a DumpText's text, as byte offsets into it.
struct TextSpan {
  LONG start = 0;
  LONG end = 0;
  bool operator==(const TextSpan&) const = default;
};

// The spans of the text of `view` over `count` bytes (as for DescribeDump)
// that show the bytes `marked(i)` says of (i counts from the top line's
// first byte): for each run of such bytes in a line, its hex pairs with the
// blanks between them, and its characters.  In the order of the text.
std::vector<TextSpan> MarkedSpans(const DumpView& view, size_t count, const std::function<bool(size_t)>& marked);

// The spans of the bytes that differ from those of another file at the
// same offsets (`other`, `otherCount` of them from the top line's first
// byte; a byte past its end differs).
std::vector<TextSpan> DifferingSpans(const DumpView& view, const BYTE* bytes, size_t count, const BYTE* other,
                                     size_t otherCount);
