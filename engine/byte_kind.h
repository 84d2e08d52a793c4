// The kinds of bytes an optional colouring of the dump shows (as hexyl
// colours them): NUL, ASCII whitespace, printable ASCII, other ASCII
// control characters, and bytes past ASCII.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ByteClass : uint8_t { Nul, Whitespace, Printable, Control, NonAscii };
inline constexpr size_t kByteClassCount = 5;

constexpr ByteClass ByteClassOf(uint8_t b) {
  if (b == 0x00) return ByteClass::Nul;
  if (b == 0x20 || (b >= 0x09 && b <= 0x0D)) return ByteClass::Whitespace;
  if (b > 0x20 && b < 0x7F) return ByteClass::Printable;
  if (b < 0x80) return ByteClass::Control;
  return ByteClass::NonAscii;
}

// What the Byte Class Colours dialog calls a class.
const char* ByteClassName(ByteClass c);
