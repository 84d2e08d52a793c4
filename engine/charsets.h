// The character sets the dump's character column can be read in: the
// dump's own (0x20 to 0x7E as themselves, "." for every other byte), four
// single-byte sets and the three Unicode forms.  Pure: code points, cells
// and names; the window decides which it can draw.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Charset : uint8_t {
  Dump,  // the dump's own column, unchanged
  Latin1,
  Cp1252,
  Cp437,
  Ebcdic037,
  Ebcdic1047,
  Utf8,
  Utf16LE,
  Utf16BE,
};
inline constexpr size_t kCharsetCount = 9;

// The name users know it by ("UTF-8", "EBCDIC 037"), for menus and the
// status line; the dump's own is "ASCII".
const char* CharsetName(Charset set);
// The word the profile and --charset use ("ascii", "utf-8", "cp037").
const char* CharsetWord(Charset set);
// A name as users type it, in any case: "ascii", "latin1" or "iso-8859-1",
// "cp1252" or "windows-1252", "cp437", "cp037" or "ebcdic-037", "cp1047"
// or "ebcdic-1047", "utf-8", "utf-16le", "utf-16be".
std::optional<Charset> CharsetOfName(std::string_view name);
// Those names, for a usage message.
std::string CharsetNameList();

bool IsSingleByte(Charset set);

// The code point of a byte in a single-byte set (Latin-1 for the dump's
// own); a byte the set leaves undefined gives U+FFFD.
char32_t SingleByteCodePoint(Charset set, uint8_t byte);
// Whether a code point is a control (C0, DEL, C1) or otherwise drawn as
// the non-printable mark.
bool IsControl(char32_t c);

// The continuation mark, in the cells of a character's further bytes.
inline constexpr char32_t kContinuationMark = U'\u00B7';
// Shown for a character wider than one cell (East Asian wide, emoji).
inline constexpr char32_t kWideMark = U'\u25A0';

// What one cell of the character column shows.
enum class CellKind : uint8_t {
  Character,     // `codePoint`
  Continuation,  // a later byte of the character before it
  NonPrintable,  // the non-printable mark
};
struct CharCell {
  CellKind kind = CellKind::NonPrintable;
  char32_t codePoint = 0;
};

// The character column of one line in `set`.  `bytes` holds the line's
// bytes from `lineStart` (count of them, at most 16), with up to three
// bytes of the file before them (`before`) and after them; a sequence
// that starts on the line before shows its continuations here, one that
// runs onto the next line shows at its first byte.  UTF-16 is read in
// units at even offsets of the file.
struct LineBytes {
  std::span<const uint8_t> bytes;  // before + count + after
  size_t before = 0;
  size_t count = 0;
  uint64_t lineStart = 0;  // the file offset of the line's first byte
};
std::array<CharCell, 16> DecodeCharColumn(Charset set, const LineBytes& line);

// The bytes decoded as text in UTF-8 (Copy as Text): characters as
// themselves, controls as they are, undecodable bytes as U+FFFD.  Of a
// multi-byte set, `first` is the offset of bytes[0] in the file (UTF-16
// keeps to the file's even offsets).
std::string DecodedText(Charset set, std::span<const uint8_t> bytes, uint64_t first);

// The text (UTF-8) encoded in `set`, for a search; nothing when a
// character has no byte in it.
std::optional<std::string> EncodedText(Charset set, std::string_view utf8);

// The UTF-8 of a code point (EncodeUtf8 in value_decoding.h writes it
// into a buffer).
std::string Utf8Text(char32_t c);
// Whether it is drawn wider than one cell.
bool IsWide(char32_t c);
