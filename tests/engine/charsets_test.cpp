// The character sets of the character column: known points of each code
// chart, UTF-8 and UTF-16 cells across lines, decoding for copies and
// encoding for searches.
#include "engine/charsets.h"
#include "engine/charset_lines.h"
#include "engine/dump_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Charsets, KnownPointsOfTheCodeCharts) {
  const struct {
    Charset set;
    uint8_t byte;
    char32_t codePoint;
  } cases[] = {
      {Charset::Ebcdic037, 0xC1, U'A'},       {Charset::Ebcdic037, 0x4A, U'\u00A2'}, {Charset::Ebcdic037, 0x40, U' '},
      {Charset::Ebcdic037, 0xF0, U'0'},       {Charset::Ebcdic037, 0x81, U'a'},      {Charset::Ebcdic037, 0x5F, U'\u00AC'},
      {Charset::Ebcdic037, 0xBA, U'['},       {Charset::Ebcdic037, 0x25, U'\n'},     {Charset::Ebcdic1047, 0x5F, U'^'},
      {Charset::Ebcdic1047, 0xAD, U'['},      {Charset::Ebcdic1047, 0xBD, U']'},     {Charset::Ebcdic1047, 0xC1, U'A'},
      {Charset::Cp437, 0xB3, U'\u2502'},      {Charset::Cp437, 0x01, U'\u263A'},     {Charset::Cp437, 0xDB, U'\u2588'},
      {Charset::Cp437, 0xE1, U'\u00DF'},      {Charset::Cp437, 0x7F, U'\u2302'},     {Charset::Cp437, 0x41, U'A'},
      {Charset::Cp1252, 0x80, U'\u20AC'},     {Charset::Cp1252, 0x99, U'\u2122'},    {Charset::Cp1252, 0x81, U'\uFFFD'},
      {Charset::Cp1252, 0xE9, U'\u00E9'},     {Charset::Latin1, 0xE9, U'\u00E9'},    {Charset::Latin1, 0x85, U'\u0085'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleByteCodePoint(c.set, c.byte), c.codePoint) << CharsetName(c.set) << " " << int{c.byte};
  }
  // Every letter and digit of EBCDIC 037 is where its chart has it.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(SingleByteCodePoint(Charset::Ebcdic037, static_cast<uint8_t>(0xC1 + i)), U'A' + i);
    EXPECT_EQ(SingleByteCodePoint(Charset::Ebcdic037, static_cast<uint8_t>(0xD1 + i)), U'J' + i);
    EXPECT_EQ(SingleByteCodePoint(Charset::Ebcdic037, static_cast<uint8_t>(0x91 + i)), U'j' + i);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(SingleByteCodePoint(Charset::Ebcdic037, static_cast<uint8_t>(0xE2 + i)), U'S' + i);
}

TEST(Charsets, NamesUsersType) {
  const struct {
    const char* name;
    Charset set;
  } cases[] = {{"ascii", Charset::Dump},       {"LATIN1", Charset::Latin1},         {"iso-8859-1", Charset::Latin1},
               {"cp1252", Charset::Cp1252},    {"Windows-1252", Charset::Cp1252},   {"cp437", Charset::Cp437},
               {"CP037", Charset::Ebcdic037},  {"ebcdic-037", Charset::Ebcdic037},  {"cp1047", Charset::Ebcdic1047},
               {"EBCDIC-1047", Charset::Ebcdic1047}, {"utf-8", Charset::Utf8},      {"UTF-16LE", Charset::Utf16LE},
               {"utf-16be", Charset::Utf16BE}};
  for (const auto& c : cases) {
    const auto set = CharsetOfName(c.name);
    ASSERT_TRUE(set.has_value()) << c.name;
    EXPECT_EQ(*set, c.set) << c.name;
  }
  EXPECT_FALSE(CharsetOfName("utf8x").has_value());
  EXPECT_FALSE(CharsetOfName("").has_value());
  EXPECT_NE(CharsetNameList().find("ebcdic-1047"), std::string::npos);
}

// The cells as a string: the character itself, "+" for a continuation and
// "." for the non-printable mark.
std::string Cells(Charset set, const Bytes& bytes, size_t before, size_t count, uint64_t lineStart) {
  const auto cells = DecodeCharColumn(set, {bytes, before, count, lineStart});
  std::string s;
  for (size_t i = 0; i < count; ++i) {
    switch (cells[i].kind) {
      case CellKind::Character: s += Utf8Text(cells[i].codePoint); break;
      case CellKind::Continuation: s += "+"; break;
      case CellKind::NonPrintable: s += "."; break;
    }
  }
  return s;
}

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(Charsets, Utf8Cells) {
  // "naïve café": each character at its first byte, its further bytes marked.
  EXPECT_EQ(Cells(Charset::Utf8, Of("na\xC3\xAFve caf\xC3\xA9"), 0, 12, 0), "na\xC3\xAF+ve caf\xC3\xA9+");
  // The specified column shows the dots.
  EXPECT_EQ(Cells(Charset::Dump, Of("na\xC3\xAFve caf\xC3\xA9"), 0, 12, 0), "na..ve caf..");
  const struct {
    const char* name;
    std::string bytes;
    size_t before, count;
    const char* cells;
  } cases[] = {
      {"four bytes", "\xF0\x9F\x98\x80!", 0, 5, "\xE2\x96\xA0+++!"},  // wide: the mark
      {"overlong", "\xC0\xAF" "a", 0, 3, "..a"},
      {"an encoded surrogate", "\xED\xA0\x80", 0, 3, "..."},
      {"cut short by the end", "a\xE2\x82", 0, 3, "a.."},
      {"split onto this line", "\xE2\x82\xAC" "b", 1, 3, "++b"},
      {"split onto the next line", "ab\xC3\xA9", 0, 3, "ab\xC3\xA9"},
      {"a control", "a\nb", 0, 3, "a.b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cells(Charset::Utf8, Of(c.bytes), c.before, c.count, 16), c.cells) << c.name;
  }
}

TEST(Charsets, Utf16CellsAtEvenOffsets) {
  EXPECT_EQ(Cells(Charset::Utf16LE, Of(std::string("A\0B\0", 4)), 0, 4, 0), "A+B+");
  EXPECT_EQ(Cells(Charset::Utf16BE, Of(std::string("\0A\0B", 4)), 0, 4, 0), "A+B+");
  // A surrogate pair over four cells; a lone surrogate; an odd last byte.
  EXPECT_EQ(Cells(Charset::Utf16LE, Of(std::string("\x3D\xD8\x00\xDE", 4)), 0, 4, 0), "\xE2\x96\xA0+++");
  EXPECT_EQ(Cells(Charset::Utf16LE, Of(std::string("\x00\xDC" "A\0", 4)), 0, 4, 0), "..A+");
  EXPECT_EQ(Cells(Charset::Utf16LE, Of(std::string("A\0B", 3)), 0, 3, 0), "A+.");
  // A pair that began two bytes before the line.
  EXPECT_EQ(Cells(Charset::Utf16LE, Of(std::string("\x3D\xD8\x00\xDE" "C\0", 6)), 2, 4, 16), "++C+");
}

TEST(Charsets, DecodedTextAndEncodedPatterns) {
  EXPECT_EQ(DecodedText(Charset::Utf8, Of("caf\xC3\xA9\xFF"), 0), "caf\xC3\xA9\xEF\xBF\xBD");
  EXPECT_EQ(DecodedText(Charset::Ebcdic037, Bytes{0xC8, 0xC5, 0xD3, 0xD3, 0xD6}, 0), "HELLO");
  EXPECT_EQ(DecodedText(Charset::Latin1, Bytes{0xE9}, 0), "\xC3\xA9");
  EXPECT_EQ(DecodedText(Charset::Utf16LE, Of(std::string("h\0i\0", 4)), 0), "hi");
  EXPECT_EQ(DecodedText(Charset::Utf16LE, Of(std::string("\0i\0", 3)), 1), "\xEF\xBF\xBDi");
  EXPECT_EQ(DecodedText(Charset::Dump, Of("a\xE9"), 0), "a.");
  // "é" as each set stores it.
  const std::string e = "\xC3\xA9";
  EXPECT_EQ(EncodedText(Charset::Latin1, e), std::string("\xE9"));
  EXPECT_EQ(EncodedText(Charset::Utf8, e), e);
  EXPECT_EQ(EncodedText(Charset::Utf16LE, e), std::string("\xE9\x00", 2));
  EXPECT_EQ(EncodedText(Charset::Utf16BE, e), std::string("\x00\xE9", 2));
  EXPECT_EQ(EncodedText(Charset::Ebcdic037, "HELLO"), std::string("\xC8\xC5\xD3\xD3\xD6"));
  EXPECT_EQ(EncodedText(Charset::Ebcdic037, e), std::string("\x51"));
  EXPECT_FALSE(EncodedText(Charset::Cp437, "\xE2\x82\xAC").has_value());  // no euro sign in 437
  EXPECT_EQ(EncodedText(Charset::Utf16LE, "\xF0\x9F\x98\x80"), std::string("\x3D\xD8\x00\xDE", 4));
}

}  // namespace

namespace {

// The printout in a set: each line as the dump line lays it out, its
// character cells in UTF-8, a character of two bytes at the end of a line
// printed there with its continuation mark on the next.
TEST(Charsets, PrinterLinesInASet) {
  std::string bytes(15, 'a');
  bytes += "\xC3\xA9" "b";
  std::string text;
  AppendPrinterLinesIn(Charset::Utf8, Bytes(bytes.begin(), bytes.end()), 0, bytes.size(), 0, kNarrowLayout, text);
  char first[kMaxLineCells], second[kMaxLineCells];
  const auto* raw = reinterpret_cast<const BYTE*>(bytes.data());
  FormatDumpLine(raw, 16, first, 0, kNarrowLayout);
  FormatDumpLine(raw + 16, 2, second, 16, kNarrowLayout);
  const std::string expected = std::string(first, 59) + std::string(15, 'a') + "\xC3\xA9" + " " + "\n\r" +
                               std::string(second, 59) + "\xC2\xB7" "b" + std::string(76 - 61, ' ') + "\n\r";
  EXPECT_EQ(text, expected);
}

}  // namespace
