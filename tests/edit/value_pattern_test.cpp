// Find a value: a number typed in decimal or hex becomes the bytes it is
// stored as, in every size and both byte orders; what does not fit, or is
// no number, is refused with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grouped_decimal.h"
#include "engine/value_pattern.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Turns the little-endian bytes of a case into the big-endian ones: D2 04 becomes 04 D2. A single
// byte stays as it is.
Bytes Reversed(Bytes b) { return {b.rbegin(), b.rend()}; }

// Holds one order only; the test derives the other with Reversed, so the two expectations cannot
// drift apart.
struct ValueCase {
  const char* typed;
  ValueKind kind;
  Bytes little;  // the stored bytes in little-endian order
};

// Integers are accepted from the lowest signed to the highest unsigned value of their size, so two
// texts can give the same bytes: "255" and "-1" are both FF as Int8. A minus applies to hex as
// well: -0x10 in 32 bits is FFFFFFF0, stored as F0 FF FF FF. For floats, a value too small to be
// held becomes zero and is not refused.
TEST(ValuePattern, EverySizeInBothOrders) {
  const ValueCase cases[] = {
      {"0", ValueKind::Int8, {0x00}},
      {"255", ValueKind::Int8, {0xFF}},
      {"-1", ValueKind::Int8, {0xFF}},
      {"-128", ValueKind::Int8, {0x80}},
      {"0x7f", ValueKind::Int8, {0x7F}},
      {"1234", ValueKind::Int16, {0xD2, 0x04}},
      {"0x4D2", ValueKind::Int16, {0xD2, 0x04}},
      {"-2", ValueKind::Int16, {0xFE, 0xFF}},
      {"65535", ValueKind::Int16, {0xFF, 0xFF}},
      {"-32768", ValueKind::Int16, {0x00, 0x80}},
      {"  +305419896 ", ValueKind::Int32, {0x78, 0x56, 0x34, 0x12}},
      {"0X12345678", ValueKind::Int32, {0x78, 0x56, 0x34, 0x12}},
      {"-0x10", ValueKind::Int32, {0xF0, 0xFF, 0xFF, 0xFF}},
      {"-2147483648", ValueKind::Int32, {0x00, 0x00, 0x00, 0x80}},
      {"4294967295", ValueKind::Int32, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"18446744073709551615", ValueKind::Int64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"-9223372036854775808", ValueKind::Int64, {0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"0x0102030405060708", ValueKind::Int64, {8, 7, 6, 5, 4, 3, 2, 1}},
      {"-1", ValueKind::Int64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"1", ValueKind::Float32, {0x00, 0x00, 0x80, 0x3F}},
      {"-2.5", ValueKind::Float32, {0x00, 0x00, 0x20, 0xC0}},
      {"0x1.8p1", ValueKind::Float32, {0x00, 0x00, 0x40, 0x40}},  // 3
      {"0.1", ValueKind::Float32, {0xCD, 0xCC, 0xCC, 0x3D}},       // the nearest float
      {"inf", ValueKind::Float32, {0x00, 0x00, 0x80, 0x7F}},
      {"-0", ValueKind::Float32, {0x00, 0x00, 0x00, 0x80}},
      {"3.4028235e38", ValueKind::Float32, {0xFF, 0xFF, 0x7F, 0x7F}},
      {"1", ValueKind::Float64, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"-1e-3", ValueKind::Float64, {0xFC, 0xA9, 0xF1, 0xD2, 0x4D, 0x62, 0x50, 0xBF}},
      {"0x10", ValueKind::Float64, {0, 0, 0, 0, 0, 0, 0x30, 0x40}},  // 16
      {"1e-400", ValueKind::Float64, {0, 0, 0, 0, 0, 0, 0, 0}},      // below the least: zero
      {"-inf", ValueKind::Float64, {0, 0, 0, 0, 0, 0, 0xF0, 0xFF}},
  };
  for (const ValueCase& c : cases) {
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
      const ParsedPattern parsed = ParseValuePattern(c.typed, c.kind, order);
      const std::string what = std::string(c.typed) + " as " + ValueKindName(c.kind) + ", " + ByteOrderName(order);
      // Stops the test at the first text that is refused, since its bytes would mean nothing; the
      // message names text, kind and order.
      ASSERT_EQ(parsed.error, "") << what;
      EXPECT_EQ(parsed.pattern.bytes, order == ByteOrder::Little ? c.little : Reversed(c.little)) << what;
      EXPECT_TRUE(parsed.pattern.Plain()) << what;  // exact bytes, nothing folded or left open
    }
  }
}

// The error is compared as a whole, so a change to the wording or to the digit grouping of a
// message has to be made here too.
struct RefusedCase {
  const char* typed;
  ValueKind kind;
  const char* error;
};

// The integer cases sit one step outside each limit, such as 256 and -129 for 8 bits. For float32,
// 3.4028235e38 rounds to the largest float and is accepted above, whereas 3.4028236e38 is already
// more than half a step beyond it and is refused. Blank text, NaN and text that is no number each
// have their own message, and NaN is recognised in either case and with a sign.
TEST(ValuePattern, WhatIsRefusedSaysWhy) {
  const RefusedCase cases[] = {
      {"256", ValueKind::Int8, "The value does not fit 8 bits: it must lie from -128 to 255."},
      {"-129", ValueKind::Int8, "The value does not fit 8 bits: it must lie from -128 to 255."},
      {"0x10000", ValueKind::Int16, "The value does not fit 16 bits: it must lie from -32,768 to 65,535."},
      {"-2147483649", ValueKind::Int32,
       "The value does not fit 32 bits: it must lie from -2,147,483,648 to 4,294,967,295."},
      {"18446744073709551616", ValueKind::Int64,
       "The value does not fit 64 bits: it must lie from -9,223,372,036,854,775,808 to "
       "18,446,744,073,709,551,615."},
      {"-9223372036854775809", ValueKind::Int64,
       "The value does not fit 64 bits: it must lie from -9,223,372,036,854,775,808 to "
       "18,446,744,073,709,551,615."},
      {"1e39", ValueKind::Float32, "The value does not fit float32: it must lie from -3.4028235e+38 to 3.4028235e+38."},
      {"3.4028236e38", ValueKind::Float32, "The value does not fit float32: it must lie from -3.4028235e+38 to 3.4028235e+38."},
      {"-1e39", ValueKind::Float32, "The value does not fit float32: it must lie from -3.4028235e+38 to 3.4028235e+38."},
      {"1e309", ValueKind::Float64,
       "The value does not fit float64: it must lie from -1.7976931348623157e+308 to 1.7976931348623157e+308."},
      {"nan", ValueKind::Float32, "NaN is stored in many ways and cannot be looked for: type its bytes as hex."},
      {"-NaN", ValueKind::Float64, "NaN is stored in many ways and cannot be looked for: type its bytes as hex."},
      {"", ValueKind::Int32, "Type the number to find."},
      {"   ", ValueKind::Float64, "Type the number to find."},
      {"12a", ValueKind::Int32, "\"12a\" is not a number."},
      {"1.5", ValueKind::Int32, "\"1.5\" is not a number."},
      {"0x", ValueKind::Int16, "\"0x\" is not a number."},
      {"--1", ValueKind::Int16, "\"--1\" is not a number."},
      {"+-1", ValueKind::Float32, "\"+-1\" is not a number."},
      {"1.5x", ValueKind::Float64, "\"1.5x\" is not a number."},
      {"0x1.8q", ValueKind::Float64, "\"0x1.8q\" is not a number."},
  };
  for (const RefusedCase& c : cases) {
    // One byte order is enough here, as the expected messages do not mention it.
    const ParsedPattern parsed = ParseValuePattern(c.typed, c.kind, ByteOrder::Little);
    EXPECT_EQ(parsed.error, c.error) << c.typed;
    // A refusal must leave the pattern empty, so that a caller never receives an error together
    // with bytes to search for.
    EXPECT_EQ(parsed.pattern.size(), 0u) << c.typed;
  }
}

// Groups are counted from the right, so the first may have one to three digits, and no comma comes
// before it: 999 has none, 1000 has one. The zero in 1,204 shows that digits inside a later group
// are kept. The largest 64-bit value has 20 digits, which makes seven groups and six commas.
TEST(GroupedDecimal, CommasEveryThreeDigits) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1204, "1,204"}, {100000, "100,000"}, {UINT64_MAX, "18,446,744,073,709,551,615"}};
  for (const auto& c : cases) EXPECT_EQ(GroupedDecimal(c.first), c.second) << c.first;
}

}  // namespace
