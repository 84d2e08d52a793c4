/*
 * Converts between bytes and characters for each character set: a dump line into cells, a stretch
 * of bytes into UTF-8 text, and UTF-8 text into a set's bytes. Each job splits into single-byte
 * sets, UTF-8 and UTF-16. The multi-byte line decoders look at bytes around the line, so a
 * character that crosses its edge is still recognised. Bytes that form no character become
 * non-printable cells in a line, and U+FFFD in text.
 */
#include "engine/charsets.h"

#include <cctype>

#include "engine/value_decoding.h"

namespace {

struct SetNames {
  Charset set;
  const char* name;
  const char* word;
  const char* alias;  // another name users type, or nullptr
};

// The rows must follow the order of the enum's values, because CharsetName and CharsetWord use the
// value as the index.
constexpr SetNames kNames[kCharsetCount] = {
    {Charset::Dump, "ASCII", "ascii", nullptr},
    {Charset::Latin1, "Latin-1", "latin1", "iso-8859-1"},
    {Charset::Cp1252, "Windows-1252", "cp1252", "windows-1252"},
    {Charset::Cp437, "Code page 437", "cp437", nullptr},
    {Charset::Ebcdic037, "EBCDIC 037", "cp037", "ebcdic-037"},
    {Charset::Ebcdic1047, "EBCDIC 1047", "cp1047", "ebcdic-1047"},
    {Charset::Utf8, "UTF-8", "utf-8", nullptr},
    {Charset::Utf16LE, "UTF-16LE", "utf-16le", nullptr},
    {Charset::Utf16BE, "UTF-16BE", "utf-16be", nullptr},
};

bool SameName(std::string_view a, const char* b) {
  if (b == nullptr) return false;
  const std::string_view name(b);
  if (a.size() != name.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only the typed name is lowered, so words and aliases in the table must be in lower case. The
    // cast keeps bytes above 0x7F from reaching tolower as negative numbers.
    if (std::tolower(static_cast<unsigned char>(a[i])) != name[i]) return false;
  }
  return true;
}

bool IsUtf16(Charset set) { return set == Charset::Utf16LE || set == Charset::Utf16BE; }

uint16_t Unit(const uint8_t* p, Charset set) {
  // The bytes 41 00 give 0x0041 in UTF-16LE and 0x4100 in UTF-16BE. The caller makes sure that
  // p[1] exists.
  return set == Charset::Utf16LE ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// What a character shows in its first cell: itself, the wide mark, or the
// non-printable mark for a control.
CharCell CharacterCell(char32_t c) {
  // U+FFFD is tested by itself because IsControl does not cover it.
  if (IsControl(c) || c == U'\uFFFD') return {CellKind::NonPrintable, 0};
  return {CellKind::Character, IsWide(c) ? kWideMark : c};
}

// UTF-8: the sequence that covers byte `at` of `all`, looked for from up to
// three bytes before it.
void DecodeUtf8Column(const LineBytes& line, std::array<CharCell, 16>& cells) {
  const std::span<const uint8_t> all = line.bytes;
  size_t i = 0;
  // A sequence that began before the line and runs into it.
  for (size_t back = line.before; back > 0; --back) {
    const size_t start = line.before - back;
    const auto c = DecodeUtf8(all.subspan(start));
    // With three bytes before the line and a three-byte character starting at the last of them,
    // start is 2 and 2 + 3 > 3, so i becomes 2: the first two cells are continuations and decoding
    // goes on at the third.
    if (c && start + c->length > line.before) {
      i = start + c->length - line.before;
      for (size_t k = 0; k < i && k < line.count; ++k) cells[k] = {CellKind::Continuation, 0};
      break;
    }
  }
  while (i < line.count) {
    // The span runs on past the line's end, so a character that starts in the last cells is
    // decoded whole, and the loop below marks only the cells inside the line.
    const auto c = DecodeUtf8(all.subspan(line.before + i));
    if (!c) {
      // Only one byte is given up, so decoding starts again at the very next one.
      cells[i++] = {CellKind::NonPrintable, 0};
      continue;
    }
    cells[i] = CharacterCell(c->codePoint);
    for (size_t k = 1; k < c->length && i + k < line.count; ++k) cells[i + k] = {CellKind::Continuation, 0};
    i += c->length;
  }
}

// UTF-16 in units at the file's even offsets; a surrogate pair covers four
// cells, a lone surrogate or a lone last byte shows as non-printable.
void DecodeUtf16Column(Charset set, const LineBytes& line, std::array<CharCell, 16>& cells) {
  const std::span<const uint8_t> all = line.bytes;
  // The first unit that can touch the line: an even offset, up to a pair
  // before it.
  const uint64_t end = line.lineStart + line.count;
  // The offsets here are file offsets, and subtracting firstAvailable gives the index into all.
  // For a line at 16 with three bytes before it, firstAvailable is 13.
  const uint64_t firstAvailable = line.lineStart - line.before;
  const uint64_t lastAvailable = line.lineStart + (all.size() - line.before);  // one past
  uint64_t at = line.lineStart - (line.lineStart % 2);
  if (at >= firstAvailable + 2 && at >= 2) {
    // The unit before may be a high surrogate whose pair reaches in.
    const uint16_t previous = Unit(&all[at - 2 - firstAvailable], set);
    // Stepping back is harmless if no low surrogate follows: the lone unit's cells lie before the
    // line and setCell drops them.
    if (previous >= 0xD800 && previous <= 0xDBFF) at -= 2;
  }
  auto setCell = [&](uint64_t offset, CharCell cell) {
    if (offset >= line.lineStart && offset < end) cells[offset - line.lineStart] = cell;
  };
  while (at < end) {
    if (at + 2 > lastAvailable) {
      setCell(at, {CellKind::NonPrintable, 0});  // an odd last byte
      break;
    }
    const uint16_t unit = Unit(&all[at - firstAvailable], set);
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 4 <= lastAvailable) {
      const uint16_t low = Unit(&all[at + 2 - firstAvailable], set);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // The units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        setCell(at, CharacterCell(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
        for (uint64_t k = 1; k < 4; ++k) setCell(at + k, {CellKind::Continuation, 0});
        at += 4;
        continue;
      }
    }
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    setCell(at, surrogate ? CharCell{CellKind::NonPrintable, 0} : CharacterCell(unit));
    // A control character still ends in a continuation cell; only a lone surrogate marks both
    // cells as non-printable.
    setCell(at + 1, surrogate ? CharCell{CellKind::NonPrintable, 0} : CharCell{CellKind::Continuation, 0});
    at += 2;
  }
}

void AppendUtf16(std::string& out, char32_t c, Charset set) {
  auto unit = [&](uint16_t u) {
    if (set == Charset::Utf16LE) {
      out += static_cast<char>(u & 0xFF);
      out += static_cast<char>(u >> 8);
    } else {
      out += static_cast<char>(u >> 8);
      out += static_cast<char>(u & 0xFF);
    }
  };
  if (c < 0x10000) {
    unit(static_cast<uint16_t>(c));
  } else {
    // The reverse of the pair decoding: 0x1F600 leaves 0xF600, whose upper bits 0x3D and lower ten
    // bits 0x200 make D83D DE00.
    c -= 0x10000;
    unit(static_cast<uint16_t>(0xD800 + (c >> 10)));
    unit(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
  }
}

}  // namespace

const char* CharsetName(Charset set) { return kNames[static_cast<size_t>(set)].name; }
const char* CharsetWord(Charset set) { return kNames[static_cast<size_t>(set)].word; }

// Matches the word or the alias, not the display name: "latin1" is found, "Latin-1" is not.
std::optional<Charset> CharsetOfName(std::string_view name) {
  for (const SetNames& n : kNames) {
    if (SameName(name, n.word) || SameName(name, n.alias)) return n.set;
  }
  return std::nullopt;
}

std::string CharsetNameList() {
  std::string list;
  for (const SetNames& n : kNames) {
    if (!list.empty()) list += ", ";
    list += n.word;
    if (n.alias != nullptr) list += std::string(" (") + n.alias + ")";
  }
  return list;
}

bool IsSingleByte(Charset set) { return set != Charset::Utf8 && !IsUtf16(set); }

// Covers 0x00 to 0x1F and 0x7F to 0x9F; 0xA0 is already a character.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Both ends of each range are included. CharacterCell shows kWideMark in place of these
// characters.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::string Utf8Text(char32_t c) { return Utf8Of(c); }

// A line may hold at most 16 bytes: the UTF-8 and UTF-16 decoders check their cell index against
// line.count, not against the array. Cells past the count keep their default.
std::array<CharCell, 16> DecodeCharColumn(Charset set, const LineBytes& line) {
  std::array<CharCell, 16> cells{};
  if (IsSingleByte(set)) {
    for (size_t i = 0; i < line.count && i < cells.size(); ++i) {
      const uint8_t byte = line.bytes[line.before + i];
      if (set == Charset::Dump) {
        cells[i] = byte >= 0x20 && byte <= 0x7E ? CharCell{CellKind::Character, byte} : CharCell{};
      } else {
        cells[i] = CharacterCell(SingleByteCodePoint(set, byte));
      }
    }
  } else if (set == Charset::Utf8) {
    DecodeUtf8Column(line, cells);
  } else {
    DecodeUtf16Column(set, line, cells);
  }
  return cells;
}

// first is the file offset of bytes[0] and matters only to UTF-16, where it tells which byte
// begins a unit.
std::string DecodedText(Charset set, std::span<const uint8_t> bytes, uint64_t first) {
  std::string out;
  if (IsSingleByte(set)) {
    for (uint8_t b : bytes) {
      const char32_t c = set == Charset::Dump ? (b >= 0x20 && b <= 0x7E ? b : U'.') : SingleByteCodePoint(set, b);
      out += Utf8Of(c);
    }
    return out;
  }
  size_t i = 0;
  if (set == Charset::Utf8) {
    while (i < bytes.size()) {
      const auto c = DecodeUtf8(bytes.subspan(i));
      out += Utf8Of(c ? c->codePoint : U'\uFFFD');
      // Each byte that cannot be decoded yields a U+FFFD of its own.
      i += c ? c->length : 1;
    }
    return out;
  }
  // Four bytes from offset 5 give U+FFFD for the first, one unit from the next two, and U+FFFD for
  // the last.
  if (first % 2 != 0) {  // the second byte of a unit
    out += Utf8Of(U'\uFFFD');
    i = 1;
  }
  while (i + 2 <= bytes.size()) {
    const uint16_t unit = Unit(&bytes[i], set);
    // A pair cut off by the end of the stretch fails this test, and its high half is written as
    // U+FFFD.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 4 <= bytes.size()) {
      const uint16_t low = Unit(&bytes[i + 2], set);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        out += Utf8Of(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 4;
        continue;
      }
    }
    out += Utf8Of(unit >= 0xD800 && unit <= 0xDFFF ? U'\uFFFD' : unit);
    i += 2;
  }
  if (i < bytes.size()) out += Utf8Of(U'\uFFFD');
  return out;
}

// One character that a single-byte set lacks makes the whole result nullopt; empty text gives an
// empty string.
std::optional<std::string> EncodedText(Charset set, std::string_view utf8) {
  std::string out;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto c = DecodeUtf8({bytes + i, utf8.size() - i});
    // Bytes that are no UTF-8 are taken as they are.
    const char32_t code = c ? c->codePoint : bytes[i];
    i += c ? c->length : 1;
    // Charset::Dump takes the text's UTF-8 bytes unchanged, so no character is refused here.
    if (set == Charset::Dump || set == Charset::Utf8) {
      if (c) {
        out += Utf8Of(code);
      } else {
        out += static_cast<char>(code);
      }
      continue;
    }
    if (IsUtf16(set)) {
      AppendUtf16(out, code, set);
      continue;
    }
    bool found = false;
    // Inverts SingleByteCodePoint by trying all 256 bytes, so no reverse table has to be kept in
    // step. If two bytes stood for the same character, the lower one would be used.
    for (unsigned b = 0; b < 256 && !found; ++b) {
      if (SingleByteCodePoint(set, static_cast<uint8_t>(b)) == code) {
        out += static_cast<char>(b);
        found = true;
      }
    }
    if (!found) return std::nullopt;
  }
  return out;
}
