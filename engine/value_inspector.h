// What the bytes at the cursor mean: one row for each common type, read in
// the chosen byte order.  Pure text, for the inspector pane beside the dump.
//
// A row is given the bytes from the cursor to at most 16 further (fewer at
// the end of the file); a row whose type needs more bytes than that shows
// "-" and reads nothing past them.  While 1 to 8 bytes are selected, the
// integer rows read the selection instead: a row at least as wide as the
// selection shows the selected bytes as one integer (signed rows extend its
// top bit), a narrower row shows "-".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class ByteOrder : uint8_t { Little, Big };

enum class InspectorRow : uint8_t {
  Binary,
  Octal,
  Hex,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float16,
  Float32,
  Float64,
  ULeb128,
  SLeb128,
  Ascii,
  Utf8,
  Utf16,
  UnixTime32,
  UnixTime64,
  FileTime,
  DosDateTime,
  Guid,
};
inline constexpr size_t kInspectorRows = static_cast<size_t>(InspectorRow::Guid) + 1;

// The most bytes any row reads.
inline constexpr size_t kInspectedBytes = 16;

struct InspectedValue {
  std::string text;          // "-" where the bytes do not reach
  bool isOffset = false;     // an integer that Enter may take as an offset
  uint64_t offset = 0;       // that integer, when it is one (never negative)
  // A character row's character, drawn in the text after its code point
  // (" X" at glyphAt, in UTF-8); 0 for none.  A face without a glyph for
  // it shows the text WithoutGlyph.
  char32_t glyph = 0;
  size_t glyphAt = 0;
};

// The text without its character (" X"), for a face that cannot draw it.
std::string WithoutGlyph(const InspectedValue& value);

const char* InspectorLabel(InspectorRow row);
// True for the integer rows, the ones a selection of 1 to 8 bytes feeds.
bool IsIntegerRow(InspectorRow row);

// `atCursor`: the bytes from the cursor on (at most kInspectedBytes used).
// `selected`: the selected bytes when 1 to 8 are selected, else empty.
InspectedValue InspectRow(InspectorRow row, std::span<const uint8_t> atCursor, ByteOrder order,
                          std::span<const uint8_t> selected = {});

// A date and time of the proleptic Gregorian calendar in ISO 8601, UTC,
// from seconds since 1970-01-01 ("2038-01-19T03:14:07Z"); "out of range"
// outside the years 0 to 9999.
std::string IsoTimeOfUnixSeconds(int64_t seconds);
