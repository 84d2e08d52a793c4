/*
 * Shows the bytes at the cursor as one row of a value table: integers, floats, characters, times
 * and identifiers. InspectRow is the way in: it limits the bytes, sends integer rows to Integer
 * and the others to Other once enough bytes are known to be there. A selection of up to eight
 * bytes replaces the cursor's bytes for integer rows alone. Results carry their text and, where it
 * applies, an offset or the place of a drawn character, which WithoutGlyph uses to take that
 * character out again.
 */
#include "engine/value_inspector.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/value_decoding.h"

namespace {

// InspectorLabel indexes this by the row's enum value, so the order must be that of InspectorRow.
constexpr std::array<const char*, kInspectorRows> kLabels = {
    "Binary",  "Octal",   "Hex",     "int8",       "uint8",        "int16",    "uint16",   "int32",
    "uint32",  "int64",   "uint64",  "float16",    "float32",      "float64",  "ULEB128",  "SLEB128",
    "ASCII",   "UTF-8",   "UTF-16",  "Unix time 32", "Unix time 64", "FILETIME", "DOS date", "GUID",
};

constexpr const char* kNone = "-";

// The first `width` bytes as an unsigned number in `order`.
uint64_t Unsigned(std::span<const uint8_t> bytes, size_t width, ByteOrder order) {
  // Callers make sure that bytes holds at least width bytes. 34 12 gives 0x1234 in little-endian
  // order and 0x3412 in big-endian.
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    const uint8_t byte = order == ByteOrder::Little ? bytes[width - 1 - i] : bytes[i];
    value = (value << 8) | byte;
  }
  return value;
}

int64_t SignExtended(uint64_t value, size_t width) {
  if (width >= 8) return static_cast<int64_t>(value);
  const unsigned bits = static_cast<unsigned>(8 * width);
  const uint64_t sign = uint64_t{1} << (bits - 1);
  // Flipping the sign bit and subtracting it carries it upward: one byte FF gives 0x7F - 0x80 =
  // -1, and 7F gives 0xFF - 0x80 = 127.
  return static_cast<int64_t>((value ^ sign) - sign);
}

std::string Decimal(uint64_t value) { return std::to_string(value); }
std::string Decimal(int64_t value) { return std::to_string(value); }

InspectedValue Text(std::string text) { return InspectedValue{std::move(text), false, 0, 0, 0}; }

// Unlike Text, sets the flag and passes the number along as an offset.
InspectedValue Offset(std::string text, uint64_t offset) { return InspectedValue{std::move(text), true, offset, 0, 0}; }

struct IntegerRow {
  size_t width;
  bool isSigned;
};

IntegerRow IntegerRowOf(InspectorRow row) {
  switch (row) {
    case InspectorRow::Int8: return {1, true};
    case InspectorRow::UInt8: return {1, false};
    case InspectorRow::Int16: return {2, true};
    case InspectorRow::UInt16: return {2, false};
    case InspectorRow::Int32: return {4, true};
    case InspectorRow::UInt32: return {4, false};
    case InspectorRow::Int64: return {8, true};
    // UInt64 lands here; InspectRow sends no row but the integer ones this way.
    default: return {8, false};
  }
}

InspectedValue Integer(InspectorRow row, std::span<const uint8_t> atCursor, ByteOrder order,
                       std::span<const uint8_t> selected) {
  const IntegerRow shape = IntegerRowOf(row);
  // The selection, when there is one, is read as one integer of its own
  // width, extended to the row's.
  const std::span<const uint8_t> bytes = selected.empty() ? atCursor : selected;
  const size_t width = selected.empty() ? shape.width : selected.size();
  // A selection wider than the row shows "-" rather than a cut number: three selected bytes leave
  // int16 blank but fill int32.
  if (bytes.size() < width || width > shape.width) return Text(kNone);
  const uint64_t value = Unsigned(bytes, width, order);
  if (!shape.isSigned) return Offset(Decimal(value), value);
  // The sign comes from the width read, not from the row's: FE FF FF selected in little-endian
  // order shows as -2 in the int32 row.
  const int64_t signedValue = SignExtended(value, width);
  // A negative number cannot be an offset, so it goes out as text alone.
  if (signedValue < 0) return Text(Decimal(signedValue));
  return Offset(Decimal(signedValue), static_cast<uint64_t>(signedValue));
}

std::string Bits(uint8_t byte) {
  std::string text(8, '0');
  for (int bit = 0; bit < 8; ++bit) {
    // The most significant bit comes first, so 0x05 gives 00000101.
    if ((byte >> (7 - bit)) & 1) text[static_cast<size_t>(bit)] = '1';
  }
  return text;
}

std::string Formatted(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string CodePointText(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// A code point with its character, where it is one that can be drawn.
InspectedValue CharacterValue(char32_t c, const std::string& after = "") {
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  InspectedValue value;
  value.text = CodePointText(c);
  if (!control && !surrogate) {
    value.glyph = c;
    // Points at the blank before the character, 6 for "U+0041 A". WithoutGlyph depends on this
    // layout of one blank followed by the character's UTF-8 bytes.
    value.glyphAt = value.text.size();
    value.text += " " + Utf8Of(c);
  }
  value.text += after;
  return value;
}

// The names of the ASCII control characters.
constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
};

std::string AsciiText(uint8_t byte) {
  if (byte < 0x20) return kControlNames[byte];
  if (byte == 0x7F) return "DEL";
  if (byte > 0x7F) return "not ASCII";
  return std::string(1, static_cast<char>(byte));
}

InspectedValue Utf16Value(std::span<const uint8_t> bytes, ByteOrder order) {
  const auto unit = static_cast<char32_t>(Unsigned(bytes, 2, order));
  const bool high = unit >= 0xD800 && unit <= 0xDBFF;
  const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
  // A low surrogate has a meaning only after a high one, so in first place it is unpaired.
  if (low) return Text(CodePointText(unit) + " (unpaired surrogate)");
  if (!high) return CharacterValue(unit);
  // With fewer than four bytes next is 0, which fails the test below just as a unit that is no low
  // surrogate does.
  const auto next = bytes.size() >= 4 ? static_cast<char32_t>(Unsigned(bytes.subspan(2), 2, order)) : 0;
  if (next < 0xDC00 || next > 0xDFFF) return Text(CodePointText(unit) + " (unpaired surrogate)");
  // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
  return CharacterValue(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), " (pair)");
}

std::string LebText(const Leb128& leb, bool isSigned) {
  const std::string value = isSigned ? Decimal(static_cast<int64_t>(leb.value)) : Decimal(leb.value);
  return value + (leb.length == 1 ? " (1 byte)" : " (" + std::to_string(leb.length) + " bytes)");
}

// Windows FILETIME: 100-ns intervals since 1601-01-01.
std::string FileTimeText(uint64_t ticks) {
  constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
  // The division leaves at most about 1.8 x 10^12, so the signed conversion cannot overflow; 0
  // ticks become -11644473600 seconds, the start of 1601.
  const auto seconds = static_cast<int64_t>(ticks / 10000000) - kSecondsFrom1601To1970;
  const auto fraction = static_cast<unsigned>(ticks % 10000000);
  std::string text = IsoTimeOfUnixSeconds(seconds);
  // A text that does not end in Z is the "out of range" answer, which must not get a fraction.
  if (fraction == 0 || text.back() != 'Z') return text;
  char digits[16];
  std::snprintf(digits, sizeof digits, ".%07u", fraction);
  // The fraction goes in before the Z: 5 ticks past the second add ".0000005".
  text.insert(text.size() - 1, digits);
  return text;
}

// The FAT and ZIP form: the time in the low 16 bits, the date in the high.
std::string DosDateTimeText(uint32_t value) {
  const unsigned time = value & 0xFFFF;
  const unsigned date = value >> 16;
  // The date packs the day in 5 bits, the month in 4 and the years since 1980 in 7: 0x5A21 is day
  // 1, month 1, year 1980 + 45 = 2025.
  const unsigned day = date & 0x1F, month = (date >> 5) & 0x0F, year = 1980 + (date >> 9);
  // Seconds are stored in steps of two, so a stored 29 is 58, while 30 and 31 give 60 and 62 and
  // are refused below.
  const unsigned second = (time & 0x1F) * 2, minute = (time >> 5) & 0x3F, hour = time >> 11;
  if (day == 0 || month == 0 || month > 12 || hour > 23 || minute > 59 || second > 59) return "invalid";
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", year, month, day, hour, minute, second);
  return text;
}

// The mixed-endian text form: the first three fields little-endian.
std::string GuidText(std::span<const uint8_t> b) {
  // The braces, dashes and 32 digits make 38 characters, which fit with the null. The byte order
  // chosen for other rows has no effect here, and the last eight bytes are written as they lie.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(Unsigned(b, 4, ByteOrder::Little)),
                static_cast<unsigned>(Unsigned(b.subspan(4), 2, ByteOrder::Little)),
                static_cast<unsigned>(Unsigned(b.subspan(6), 2, ByteOrder::Little)), b[8], b[9], b[10], b[11], b[12],
                b[13], b[14], b[15]);
  return text;
}

// The bytes a row needs from the cursor.
size_t NeededBytes(InspectorRow row) {
  switch (row) {
    case InspectorRow::Float16:
    case InspectorRow::Utf16: return 2;
    case InspectorRow::Float32:
    case InspectorRow::UnixTime32:
    case InspectorRow::DosDateTime: return 4;
    case InspectorRow::Float64:
    case InspectorRow::UnixTime64:
    case InspectorRow::FileTime: return 8;
    case InspectorRow::Guid: return 16;
    // One byte is enough to begin the remaining rows; LEB128 and UTF-8 may take more, and their
    // decoders check for the end of the bytes themselves.
    default: return 1;
  }
}

// Reads b at fixed places without checking its size, so InspectRow must have compared it with
// NeededBytes first.
InspectedValue Other(InspectorRow row, std::span<const uint8_t> b, ByteOrder order) {
  switch (row) {
    case InspectorRow::Binary: return Text(Bits(b[0]));
    case InspectorRow::Octal: return Text(Formatted("%03o", b[0]));
    case InspectorRow::Hex: return Text(Formatted("%02X", b[0]));
    case InspectorRow::Float16: return Text(FloatText(HalfToDouble(static_cast<uint16_t>(Unsigned(b, 2, order)))));
    case InspectorRow::Float32: {
      const auto bits = static_cast<uint32_t>(Unsigned(b, 4, order));
      float value;
      // Copies the bit pattern instead of converting the number. The value stays a float so that
      // FloatText finds the shortest text for that width: the float nearest 0.1 shows as 0.1, not
      // with the digits of its double.
      std::memcpy(&value, &bits, sizeof value);
      return Text(FloatText(value));
    }
    case InspectorRow::Float64: {
      const uint64_t bits = Unsigned(b, 8, order);
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return Text(FloatText(value));
    }
    case InspectorRow::ULeb128: {
      const auto leb = ReadULeb128(b);
      return leb ? Offset(LebText(*leb, false), leb->value) : Text(kNone);
    }
    case InspectorRow::SLeb128: {
      const auto leb = ReadSLeb128(b);
      if (!leb) return Text(kNone);
      const auto value = static_cast<int64_t>(leb->value);
      // As in Integer, a result below zero carries no offset.
      return value < 0 ? Text(LebText(*leb, true)) : Offset(LebText(*leb, true), leb->value);
    }
    case InspectorRow::Ascii: return Text(AsciiText(b[0]));
    case InspectorRow::Utf8: {
      const auto c = DecodeUtf8(b);
      return c ? CharacterValue(c->codePoint) : Text("invalid");
    }
    case InspectorRow::Utf16: return Utf16Value(b, order);
    case InspectorRow::UnixTime32:
      // The 32 bits are read as signed, so FF FF FF FF is one second before 1970.
      return Text(IsoTimeOfUnixSeconds(SignExtended(Unsigned(b, 4, order), 4)));
    case InspectorRow::UnixTime64: return Text(IsoTimeOfUnixSeconds(static_cast<int64_t>(Unsigned(b, 8, order))));
    case InspectorRow::FileTime: return Text(FileTimeText(Unsigned(b, 8, order)));
    case InspectorRow::DosDateTime: return Text(DosDateTimeText(static_cast<uint32_t>(Unsigned(b, 4, order))));
    case InspectorRow::Guid: return Text(GuidText(b));
    default: return Text(kNone);
  }
}

}  // namespace

const char* InspectorLabel(InspectorRow row) { return kLabels[static_cast<size_t>(row)]; }

// Compares enum values, so the integer rows must stay together from Int8 to UInt64.
bool IsIntegerRow(InspectorRow row) { return row >= InspectorRow::Int8 && row <= InspectorRow::UInt64; }

InspectedValue InspectRow(InspectorRow row, std::span<const uint8_t> atCursor, ByteOrder order,
                          std::span<const uint8_t> selected) {
  if (atCursor.size() > kInspectedBytes) atCursor = atCursor.first(kInspectedBytes);
  // No integer row is wider than eight bytes, so a longer selection is set aside and the bytes at
  // the cursor are read instead.
  if (selected.size() > 8) selected = {};
  if (IsIntegerRow(row)) return Integer(row, atCursor, order, selected);
  if (atCursor.size() < NeededBytes(row)) return Text(kNone);
  return Other(row, atCursor, order);
}

std::string WithoutGlyph(const InspectedValue& value) {
  // 0 can stand for "no character" because U+0000 is a control character, for which CharacterValue
  // sets no glyph.
  if (value.glyph == 0) return value.text;
  // The blank and the character go together: é takes two bytes, so three are removed. What follows
  // stays, such as " (pair)".
  const size_t length = 1 + Utf8Of(value.glyph).size();
  return value.text.substr(0, value.glyphAt) + value.text.substr(value.glyphAt + length);
}

std::string IsoTimeOfUnixSeconds(int64_t seconds) {
  // Years 0 to 9999: -62167219200 is 0000-01-01, 253402300799 the last
  // second of 9999.
  if (seconds < -62167219200 || seconds > 253402300799) return "out of range";
  const CivilTime t = CivilOfUnixSeconds(seconds);
  char text[32];
  // The range check keeps the year to four digits, so the text is 20 characters long. FileTimeText
  // relies on the closing Z.
  std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02u:%02u:%02uZ", static_cast<long long>(t.year), t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}
