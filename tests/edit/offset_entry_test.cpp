// What the Go to Offset dialog accepts and refuses, in every form, at the
// file's ends and past 4 GiB.
#include "engine/offset_entry.h"

#include <gtest/gtest.h>

namespace {

using Result = OffsetEntry::Result;

struct Case {
  const char* text;
  uint64_t cursor;
  uint64_t size;
  Result result;
  uint64_t offset;  // for kOk
};

constexpr uint64_t kSmall = 0x20000;                       // 128 KiB
constexpr uint64_t kLarge = (uint64_t{5} << 32) + 0x1234;  // over 20 GiB

const Case kCases[] = {
    // Hexadecimal, with or without 0x, either case, blanks around.
    {"1F3E0", 0, kSmall, Result::kOk, 0x1F3E0},
    {"0x1f3e0", 0, kSmall, Result::kOk, 0x1F3E0},
    {"0X1F3E0", 0, kSmall, Result::kOk, 0x1F3E0},
    {"  1f3e0 ", 0, kSmall, Result::kOk, 0x1F3E0},
    // The screen's address forms.
    {"0001:F3E-", 0, kSmall, Result::kOk, 0x1F3E0},
    {"0001:F3E7", 0, kSmall, Result::kOk, 0x1F3E7},
    {"0001F3E-", 0, kSmall, Result::kOk, 0x1F3E0},
    {"0001F3E", 0, kSmall, Result::kOk, 0x1F3E},
    {"00040000:123-", 0, kLarge, Result::kOk, 0x400001230},
    {"00000004:123-", 0, kLarge, Result::kOk, 0x41230},
    // Decimal after #.
    {"#127968", 0, kSmall, Result::kOk, 127968},
    {"#0", 5, kSmall, Result::kOk, 0},
    // Moves from the cursor.
    {"+10", 0x100, kSmall, Result::kOk, 0x110},
    {"-10", 0x100, kSmall, Result::kOk, 0xF0},
    {"+#16", 0x100, kSmall, Result::kOk, 0x110},
    {"- #256", 0x100, kSmall, Result::kOk, 0},
    {"-101", 0x100, kSmall, Result::kBeforeStart, 0},
    {"+1", kSmall - 1, kSmall, Result::kPastEnd, 0},
    // Shares of the file.
    {"0%", 77, kSmall, Result::kOk, 0},
    {"50%", 0, kSmall, Result::kOk, kSmall / 2},
    {"12.5 %", 0, kSmall, Result::kOk, kSmall / 8},
    {"100%", 0, kSmall, Result::kOk, kSmall - 1},
    {"100.1%", 0, kSmall, Result::kPastEnd, 0},
    {"101%", 0, kSmall, Result::kPastEnd, 0},
    {"50%", 0, kLarge, Result::kOk, kLarge / 2},
    // The first and last byte, one past the end.
    {"0", 9, kSmall, Result::kOk, 0},
    {"1FFFF", 0, kSmall, Result::kOk, kSmall - 1},
    {"20000", 0, kSmall, Result::kPastEnd, 0},
    {"500001233", 0, kLarge, Result::kOk, kLarge - 1},
    {"500001234", 0, kLarge, Result::kPastEnd, 0},
    {"FFFFFFFFFFFFFFFF", 0, kLarge, Result::kPastEnd, 0},
    // Texts that are no offset.
    {"", 0, kSmall, Result::kUnreadable, 0},
    {"   ", 0, kSmall, Result::kUnreadable, 0},
    {"12G", 0, kSmall, Result::kUnreadable, 0},
    {"0x", 0, kSmall, Result::kUnreadable, 0},
    {"#12A", 0, kSmall, Result::kUnreadable, 0},
    {"#", 0, kSmall, Result::kUnreadable, 0},
    {"+", 0, kSmall, Result::kUnreadable, 0},
    {"1:2", 0, kSmall, Result::kUnreadable, 0},
    {"0001:F3E--", 0, kSmall, Result::kUnreadable, 0},
    {"x%", 0, kSmall, Result::kUnreadable, 0},
    {"5.%", 0, kSmall, Result::kUnreadable, 0},
    {"1.2.3%", 0, kSmall, Result::kUnreadable, 0},
    {"5.x%", 0, kSmall, Result::kUnreadable, 0},
    {"1G000000000000000000", 0, kLarge, Result::kUnreadable, 0},  // long, but no number
    // Numbers beyond 64 bits lie past the end (or before the start).
    {"10000000000000000", 0, kLarge, Result::kPastEnd, 0},
    {"0x123456789ABCDEF0123", 0, kLarge, Result::kPastEnd, 0},
    {"#18446744073709551616", 0, kLarge, Result::kPastEnd, 0},
    {"1000000000000000-", 0, kLarge, Result::kPastEnd, 0},
    {"1000000000000:000-", 0, kLarge, Result::kPastEnd, 0},
    {"+FFFFFFFFFFFFFFFFFFFF", 5, kLarge, Result::kPastEnd, 0},
    {"-#99999999999999999999", 5, kLarge, Result::kBeforeStart, 0},
    {"123456789012345678901234567890%", 0, kLarge, Result::kPastEnd, 0},
    // Shares with any number of decimal places, exact to the byte.
    {"12.3456789%", 0, 10000000000, Result::kOk, 1234567890},
    {"12.34567891234%", 0, 100000000000000, Result::kOk, 12345678912340},
    {"33.333333333333333333333333333333%", 0, 3000000000000000000, Result::kOk, 999999999999999999},
    {"0.0000001%", 0, 10000000000, Result::kOk, 10},
    {"99.99999999999999999999%", 0, UINT64_MAX, Result::kOk, 18446744073709551614u},
    {"100.000000000%", 0, kSmall, Result::kOk, kSmall - 1},
    {"100.00000000001%", 0, kSmall, Result::kPastEnd, 0},
    // An empty file has no offset at all.
    {"0", 0, 0, Result::kEmptyFile, 0},
};

TEST(OffsetEntry, AcceptsEveryFormAndRefusesWhatItCannotReach) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" cursor " << c.cursor << " size " << c.size);
    const OffsetEntry got = ParseOffsetEntry(c.text, c.cursor, c.size);
    EXPECT_EQ(got.result, c.result);
    if (c.result == Result::kOk) {
      EXPECT_EQ(got.offset, c.offset);
    }
  }
}

TEST(OffsetEntry, EachRefusalHasItsOwnMessage) {
  const Result refusals[] = {Result::kPastEnd, Result::kBeforeStart, Result::kUnreadable, Result::kEmptyFile};
  for (Result a : refusals) {
    EXPECT_GT(std::string(OffsetEntryMessage(a)).size(), 10u);
    for (Result b : refusals) {
      if (a != b) {
        EXPECT_STRNE(OffsetEntryMessage(a), OffsetEntryMessage(b));
      }
    }
  }
  EXPECT_NE(std::string(OffsetEntryMessage(Result::kPastEnd)).find("past the end"), std::string::npos);
}

}  // namespace
