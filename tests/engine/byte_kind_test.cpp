// The byte classes of the optional colouring, as hexyl classes them.
#include "engine/byte_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteKind, EveryByteHasItsClass) {
  int counts[kByteClassCount] = {};
  for (int b = 0; b < 256; ++b) ++counts[static_cast<size_t>(ByteClassOf(static_cast<uint8_t>(b)))];
  EXPECT_EQ(counts[static_cast<size_t>(ByteClass::Nul)], 1);
  EXPECT_EQ(counts[static_cast<size_t>(ByteClass::Whitespace)], 6);  // HT LF VT FF CR and space
  EXPECT_EQ(counts[static_cast<size_t>(ByteClass::Printable)], 94);  // 0x21-0x7E
  EXPECT_EQ(counts[static_cast<size_t>(ByteClass::Control)], 27);    // the other C0 bytes and DEL
  EXPECT_EQ(counts[static_cast<size_t>(ByteClass::NonAscii)], 128);
  const struct {
    uint8_t byte;
    ByteClass cls;
  } cases[] = {{0x00, ByteClass::Nul},       {0x09, ByteClass::Whitespace}, {0x20, ByteClass::Whitespace},
               {0x0D, ByteClass::Whitespace}, {0x01, ByteClass::Control},   {0x1B, ByteClass::Control},
               {0x7F, ByteClass::Control},    {0x41, ByteClass::Printable}, {0x7E, ByteClass::Printable},
               {0x80, ByteClass::NonAscii},   {0xFF, ByteClass::NonAscii}};
  for (const auto& c : cases) EXPECT_EQ(ByteClassOf(c.byte), c.cls) << int{c.byte};
}

}  // namespace
