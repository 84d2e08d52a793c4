// The value inspector's rows against published values: the LEB128 examples
// of the DWARF standard, IEEE 754 half-, single- and double-precision
// encodings, Unix and FILETIME instants of known dates.
#include "engine/value_inspector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using R = InspectorRow;

// Keeps only the text of the inspected value, so checks of the glyph or of isOffset call
// InspectRow directly. The defaults stand for the common case: little-endian and an empty
// selection, which leaves the integer rows reading at the cursor.
std::string Row(R row, const Bytes& bytes, ByteOrder order = ByteOrder::Little, const Bytes& selected = {}) {
  return InspectRow(row, bytes, order, selected).text;
}

// One table line: the bytes at the cursor, read by one row in one order, and the exact text
// expected. It has no selection, so cases that need one keep their own table.
struct Case {
  R row;
  Bytes bytes;
  ByteOrder order;
  const char* expected;
};

constexpr auto LE = ByteOrder::Little;
constexpr auto BE = ByteOrder::Big;

// Runs a whole table through Row. The expectations don't abort, so a wrong case still lets the
// later ones run.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Every mismatch is reported at the same source line below, so the trace carries the row's
    // label and expected text to tell which case failed.
    SCOPED_TRACE(std::string(InspectorLabel(c.row)) + " expecting " + c.expected);
    EXPECT_EQ(Row(c.row, c.bytes, c.order), c.expected);
  }
}

// The byte rows pad to full width: eight binary digits, three octal, two hex. The same bytes under
// both orders show that the order is honoured: 34 12 is 0x1234 = 4660 little-endian and 0x3412 =
// 13330 big-endian. The extremes pin the sign handling, as 00 80 gives -32768 one way and 128 the
// other.
TEST(ValueInspector, ByteRowsAndIntegersInBothOrders) {
  Check({
      {R::Binary, {0x7F}, LE, "01111111"},
      {R::Binary, {0x80}, BE, "10000000"},
      {R::Octal, {0x7F}, LE, "177"},
      {R::Octal, {0x08}, LE, "010"},
      {R::Hex, {0x0A}, LE, "0A"},
      {R::Int8, {0xFF}, LE, "-1"},
      {R::UInt8, {0xFF}, LE, "255"},
      {R::Int16, {0x00, 0x80}, LE, "-32768"},
      {R::Int16, {0x00, 0x80}, BE, "128"},
      {R::UInt16, {0x34, 0x12}, LE, "4660"},
      {R::UInt16, {0x34, 0x12}, BE, "13330"},
      // The ELF magic: the figures any ELF reader shows for its first word.
      {R::UInt32, {0x7F, 0x45, 0x4C, 0x46}, LE, "1179403647"},
      {R::UInt32, {0x7F, 0x45, 0x4C, 0x46}, BE, "2135247942"},
      {R::Int32, {0xFF, 0xFF, 0xFF, 0x7F}, LE, "2147483647"},
      {R::Int32, {0x00, 0x00, 0x00, 0x80}, LE, "-2147483648"},
      {R::Int64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, BE, "-1"},
      {R::UInt64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, BE, "18446744073709551615"},
      {R::Int64, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, LE, "-9223372036854775808"},
      {R::UInt64, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}, BE, "72623859790382856"},
  });
}

// Floats print the shortest digits that read back to the same value in their own width, so a
// single pi stops at 3.1415927. Halves print with the digits of a double. For example 0x3555 has
// exponent field 13 and fraction 341, which is (1 + 341/1024) / 4 = 0.333251953125. Zero keeps its
// sign.
TEST(ValueInspector, FloatsOfIeee754) {
  Check({
      {R::Float16, {0x00, 0x3C}, LE, "1"},
      {R::Float16, {0x3C, 0x00}, BE, "1"},
      {R::Float16, {0x00, 0xC0}, LE, "-2"},
      {R::Float16, {0xFF, 0x7B}, LE, "65504"},                  // the largest half
      {R::Float16, {0x01, 0x00}, LE, "5.960464477539063e-08"},  // the smallest subnormal, 2^-24
      {R::Float16, {0x55, 0x35}, LE, "0.333251953125"},
      {R::Float16, {0x00, 0x80}, LE, "-0"},
      {R::Float16, {0x00, 0x7C}, LE, "Infinity"},
      {R::Float16, {0x00, 0xFC}, LE, "-Infinity"},
      {R::Float16, {0x00, 0x7E}, LE, "NaN"},
      {R::Float32, {0x3F, 0x80, 0x00, 0x00}, BE, "1"},
      {R::Float32, {0xDB, 0x0F, 0x49, 0x40}, LE, "3.1415927"},
      {R::Float32, {0x7F, 0x7F, 0xFF, 0xFF}, BE, "3.4028235e+38"},
      {R::Float32, {0x00, 0x00, 0x00, 0x01}, BE, "1e-45"},
      {R::Float32, {0x7F, 0xC0, 0x00, 0x00}, BE, "NaN"},
      {R::Float64, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}, BE, "1"},
      {R::Float64, {0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0x40}, LE, "3.141592653589793"},
      {R::Float64, {0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}, BE, "0.1"},
      {R::Float64, {0xFF, 0xF0, 0, 0, 0, 0, 0, 0}, BE, "-Infinity"},
  });
}

// Each byte gives seven bits, lowest group first: E5 8E 26 is 101 + 14 * 128 + 38 * 16384 =
// 624485. The signed form extends bit 6 of the last byte, so 127 needs FF 00, because 7F alone
// would be -1. The tenth byte has room for bit 63 only: 01 there still fits, 02 would be bit 64
// and gives a dash. The byte order has no effect, as the big-endian case for 130 shows.
TEST(ValueInspector, Leb128OfTheDwarfExamples) {
  // The DWARF standard's tables of unsigned and signed LEB128 encodings.
  Check({
      {R::ULeb128, {0x02}, LE, "2 (1 byte)"},
      {R::ULeb128, {0x7F}, LE, "127 (1 byte)"},
      {R::ULeb128, {0x80, 0x01}, LE, "128 (2 bytes)"},
      {R::ULeb128, {0x81, 0x01}, LE, "129 (2 bytes)"},
      {R::ULeb128, {0x82, 0x01}, BE, "130 (2 bytes)"},
      {R::ULeb128, {0xB9, 0x64}, LE, "12857 (2 bytes)"},
      {R::ULeb128, {0xE5, 0x8E, 0x26}, LE, "624485 (3 bytes)"},
      {R::SLeb128, {0x02}, LE, "2 (1 byte)"},
      {R::SLeb128, {0x7E}, LE, "-2 (1 byte)"},
      {R::SLeb128, {0xFF, 0x00}, LE, "127 (2 bytes)"},
      {R::SLeb128, {0x81, 0x7F}, LE, "-127 (2 bytes)"},
      {R::SLeb128, {0x80, 0x01}, LE, "128 (2 bytes)"},
      {R::SLeb128, {0x80, 0x7F}, LE, "-128 (2 bytes)"},
      {R::SLeb128, {0x81, 0x01}, LE, "129 (2 bytes)"},
      {R::SLeb128, {0xFF, 0x7E}, LE, "-129 (2 bytes)"},
      {R::SLeb128, {0xC0, 0xBB, 0x78}, LE, "-123456 (3 bytes)"},
      // A number that never ends within the bytes there are, or needs more
      // than 64 bits.
      {R::ULeb128, {0x80, 0x80}, LE, "-"},
      {R::ULeb128, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, LE, "18446744073709551615 (10 bytes)"},
      {R::ULeb128, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}, LE, "-"},
  });
}

// Control characters show a name in the ASCII row and the bare code point in the UTF-8 row. For
// UTF-16 the order swaps the bytes inside each unit, never the units: D83D then DE00 is 0x10000 +
// (0x3D << 10) + 0x200 = U+1F600 either way. A surrogate without its partner is still shown by
// number, whereas malformed UTF-8 is just "invalid".
TEST(ValueInspector, Characters) {
  Check({
      {R::Ascii, {'H'}, LE, "H"},
      {R::Ascii, {0x0A}, LE, "LF"},
      {R::Ascii, {0x7F}, LE, "DEL"},
      {R::Ascii, {0xE9}, LE, "not ASCII"},
      {R::Utf8, {'A'}, LE, "U+0041 A"},
      {R::Utf8, {0xC3, 0xA9}, LE, "U+00E9 \xC3\xA9"},
      {R::Utf8, {0xE2, 0x82, 0xAC}, LE, "U+20AC \xE2\x82\xAC"},
      {R::Utf8, {0xF0, 0x9F, 0x98, 0x80}, LE, "U+1F600 \xF0\x9F\x98\x80"},
      {R::Utf8, {0x0A}, LE, "U+000A"},
      {R::Utf8, {0xC0, 0xAF}, LE, "invalid"},        // overlong "/"
      {R::Utf8, {0xED, 0xA0, 0x80}, LE, "invalid"},  // an encoded surrogate
      {R::Utf8, {0xF4, 0x90, 0x80, 0x80}, LE, "invalid"},  // past U+10FFFF
      {R::Utf8, {0xE2, 0x82}, LE, "invalid"},        // cut short by the end of the file
      {R::Utf8, {0x80}, LE, "invalid"},
      {R::Utf16, {0x41, 0x00}, LE, "U+0041 A"},
      {R::Utf16, {0x00, 0x41}, BE, "U+0041 A"},
      {R::Utf16, {0x3D, 0xD8, 0x00, 0xDE}, LE, "U+1F600 \xF0\x9F\x98\x80 (pair)"},
      {R::Utf16, {0xD8, 0x3D, 0xDE, 0x00}, BE, "U+1F600 \xF0\x9F\x98\x80 (pair)"},
      {R::Utf16, {0x3D, 0xD8}, LE, "U+D83D (unpaired surrogate)"},
      {R::Utf16, {0x00, 0xDE, 0x41, 0x00}, LE, "U+DE00 (unpaired surrogate)"},
  });
}

// A face without the character's glyph shows the rest of the text.
TEST(ValueInspector, CharacterRowsNameTheirGlyph) {
  const InspectedValue pair = InspectRow(R::Utf16, Bytes{0x3D, 0xD8, 0x00, 0xDE}, LE);
  EXPECT_EQ(pair.glyph, U'\U0001F600');
  // Removing the glyph takes one of the spaces around it too, and the note after it stays.
  EXPECT_EQ(WithoutGlyph(pair), "U+1F600 (pair)");
  const InspectedValue e = InspectRow(R::Utf8, Bytes{0xC3, 0xA9}, LE);
  EXPECT_EQ(e.glyph, U'\u00E9');
  EXPECT_EQ(WithoutGlyph(e), "U+00E9");
  const InspectedValue control = InspectRow(R::Utf8, Bytes{0x0A}, LE);
  // A glyph of zero means the text holds no character to remove, so WithoutGlyph returns it
  // unchanged.
  EXPECT_EQ(control.glyph, 0u);
  EXPECT_EQ(WithoutGlyph(control), "U+000A");
}

// The 32-bit time is signed, so 0x80000000 lies before 1970. A FILETIME counts steps of 100 ns,
// hence seven decimals when the fraction isn't zero. The DOS form stores the time word before the
// date word: 0xBF7D is 23 h, 59 min and 29 * 2 s, and 0xFF9F is year 1980 + 127, month 12, day 31.
// All zeros means month 0 and day 0, which is no date.
TEST(ValueInspector, TimesOfKnownDates) {
  Check({
      {R::UnixTime32, {0x00, 0x00, 0x00, 0x00}, LE, "1970-01-01T00:00:00Z"},
      {R::UnixTime32, {0xFF, 0xFF, 0xFF, 0x7F}, LE, "2038-01-19T03:14:07Z"},
      {R::UnixTime32, {0x80, 0x00, 0x00, 0x00}, BE, "1901-12-13T20:45:52Z"},
      {R::UnixTime32, {0x38, 0x6D, 0x43, 0x80}, BE, "2000-01-01T00:00:00Z"},  // 946684800
      {R::UnixTime64, {0x00, 0x00, 0x00, 0x00, 0x38, 0x6D, 0x43, 0x80}, BE, "2000-01-01T00:00:00Z"},
      {R::UnixTime64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, BE, "1969-12-31T23:59:59Z"},
      {R::UnixTime64, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, BE, "out of range"},
      {R::FileTime, {0, 0, 0, 0, 0, 0, 0, 0}, LE, "1601-01-01T00:00:00Z"},
      // 116444736000000000: the Unix epoch as a FILETIME.
      {R::FileTime, {0x00, 0x80, 0x3E, 0xD5, 0xDE, 0xB1, 0x9D, 0x01}, LE, "1970-01-01T00:00:00Z"},
      {R::FileTime, {0x01, 0x80, 0x3E, 0xD5, 0xDE, 0xB1, 0x9D, 0x01}, LE, "1970-01-01T00:00:00.0000001Z"},
      {R::DosDateTime, {0x00, 0x00, 0x21, 0x00}, LE, "1980-01-01 00:00:00"},
      // 2107-12-31 23:59:58, the last instant the form holds.
      {R::DosDateTime, {0x7D, 0xBF, 0x9F, 0xFF}, LE, "2107-12-31 23:59:58"},
      {R::DosDateTime, {0x00, 0x00, 0x00, 0x00}, LE, "invalid"},
  });
}

TEST(ValueInspector, GuidInItsMixedEndianForm) {
  Bytes bytes;
  // Each byte equals its index, so the expected text shows directly which position every digit
  // pair came from.
  for (uint8_t b = 0; b < 16; ++b) bytes.push_back(b);
  // The first three fields are little-endian whatever the chosen order.
  EXPECT_EQ(Row(R::Guid, bytes, LE), "{03020100-0504-0706-0809-0A0B0C0D0E0F}");
  EXPECT_EQ(Row(R::Guid, bytes, BE), "{03020100-0504-0706-0809-0A0B0C0D0E0F}");
}

// With 1 to 7 bytes left before the end of the file, each row reads what
// there is or shows "-"; nothing past the bytes given is touched (ASan
// would say so: the bytes live in a vector of exactly their size).
TEST(ValueInspector, RowsNearTheEndOfTheFileShowADash) {
  const Bytes all = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
  for (size_t left = 1; left <= 7; ++left) {
    const Bytes bytes(all.begin(), all.begin() + static_cast<long>(left));
    SCOPED_TRACE(left);
    // Walks all rows by number, so a row added to the enumeration is tested here at once, with a
    // need of one byte unless it is listed below.
    for (size_t i = 0; i < kInspectorRows; ++i) {
      const auto row = static_cast<InspectorRow>(i);
      const std::string text = Row(row, bytes);
      size_t needs = 1;
      if (row == R::Int16 || row == R::UInt16 || row == R::Float16 || row == R::Utf16) needs = 2;
      if (row == R::Int32 || row == R::UInt32 || row == R::Float32 || row == R::UnixTime32 || row == R::DosDateTime)
        needs = 4;
      if (row == R::Int64 || row == R::UInt64 || row == R::Float64 || row == R::UnixTime64 || row == R::FileTime)
        needs = 8;
      // More than this loop ever supplies, so the GUID row must show a dash at every length.
      if (row == R::Guid) needs = 16;
      if (row == R::ULeb128 || row == R::SLeb128) continue;  // 0x01 ends at once
      // Compares both ways: a dash with enough bytes fails just as a value with too few does.
      EXPECT_EQ(text == "-", left < needs) << InspectorLabel(row) << ": " << text;
    }
  }
  EXPECT_EQ(Row(R::UInt32, {0x01, 0x02, 0x03}), "-");
  // A surplus byte is ignored: 01 02 is 0x0201 = 513.
  EXPECT_EQ(Row(R::UInt16, {0x01, 0x02, 0x03}), "513");
  // Both bytes have the continuation bit set, so the number has no end.
  EXPECT_EQ(Row(R::ULeb128, {0x81, 0x82}), "-");
}

// A selection of up to eight bytes is read as one integer of its own length, then widened. FE is
// -2 in a signed row and 254 in an unsigned one. 01 02 80 little-endian is 0x800201 = 8389121, or
// less 2^24, -8388095. A row narrower than the selection shows a dash instead of cutting the
// value.
TEST(ValueInspector, SelectionFeedsTheIntegerRows) {
  const Bytes atCursor = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
  struct {
    Bytes selected;
    ByteOrder order;
    const char* uint8;
    const char* uint16;
    const char* int32;
    const char* uint64;
  } cases[] = {
      {{0xFE}, LE, "254", "254", "-2", "254"},
      {{0x34, 0x12}, LE, "-", "4660", "4660", "4660"},
      {{0x34, 0x12}, BE, "-", "13330", "13330", "13330"},
      {{0x01, 0x02, 0x80}, LE, "-", "-", "-8388095", "8389121"},
      {{0x01, 0x02, 0x80}, BE, "-", "-", "66176", "66176"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected.size());
    EXPECT_EQ(Row(R::UInt8, atCursor, c.order, c.selected), c.uint8);
    EXPECT_EQ(Row(R::UInt16, atCursor, c.order, c.selected), c.uint16);
    EXPECT_EQ(Row(R::Int32, atCursor, c.order, c.selected), c.int32);
    EXPECT_EQ(Row(R::UInt64, atCursor, c.order, c.selected), c.uint64);
    // The other rows still read at the cursor.
    EXPECT_EQ(Row(R::Hex, atCursor, c.order, c.selected), "01");
  }
  // Nine bytes are more than any integer: the rows read at the cursor.
  const Bytes nine(9, 0xFF);
  // 513 is 01 02 at the cursor; the selected FF bytes would have given 65535.
  EXPECT_EQ(Row(R::UInt16, atCursor, LE, nine), "513");
}

// The value decides for integer rows, signed ones included, while a float is no offset even when
// it is whole, such as the 1.0 below. A row showing a dash has no value to go to.
TEST(ValueInspector, OnlyNonNegativeIntegersAreOffsets) {
  const InspectedValue positive = InspectRow(R::UInt32, Bytes{0x10, 0x00, 0x00, 0x00}, LE);
  EXPECT_TRUE(positive.isOffset);
  EXPECT_EQ(positive.offset, 16u);
  EXPECT_FALSE(InspectRow(R::Int8, Bytes{0xFF}, LE).isOffset);
  EXPECT_TRUE(InspectRow(R::Int8, Bytes{0x7F}, LE).isOffset);
  EXPECT_FALSE(InspectRow(R::Float32, Bytes{0, 0, 0x80, 0x3F}, LE).isOffset);
  EXPECT_FALSE(InspectRow(R::UInt64, Bytes{1, 2, 3}, LE).isOffset);  // "-"
}

}  // namespace
