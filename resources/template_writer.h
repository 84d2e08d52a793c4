// A compile-time writer of resource bytes.  The resource tables are built by
// constexpr functions that write words and texts in the little-endian
// layouts of pm/templates.h; BuiltBytes<Build> is the result as a constant
// array of exactly the written size:
//
//   constexpr std::vector<BYTE> BuildTable() { TemplateWriter w; ...; return w.Bytes(); }
//   constexpr const auto& kTable = BuiltBytes<BuildTable>;
//
// (The size is taken in a variable of its own: clang does not take a
// constant-evaluated allocation inside a template argument.)
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "pm/types.h"

class TemplateWriter {
 public:
  constexpr void Byte(unsigned value) { bytes_.push_back(static_cast<BYTE>(value & 0xFF)); }
  constexpr void Word(unsigned value) {
    Byte(value);
    Byte(value >> 8);
  }
  constexpr void Long(unsigned long value) {
    Word(static_cast<unsigned>(value & 0xFFFF));
    Word(static_cast<unsigned>(value >> 16));
  }
  // The text and its NUL.
  constexpr void Text(const char* text) {
    for (; *text != '\0'; ++text) Byte(static_cast<unsigned char>(*text));
    Byte(0);
  }
  // Reserves a word to be filled later; returns its position.
  constexpr size_t Placeholder() {
    Word(0);
    return bytes_.size() - 2;
  }
  constexpr void PatchWord(size_t at, unsigned value) {
    bytes_[at] = static_cast<BYTE>(value & 0xFF);
    bytes_[at + 1] = static_cast<BYTE>((value >> 8) & 0xFF);
  }
  constexpr size_t Size() const { return bytes_.size(); }
  constexpr const std::vector<BYTE>& Bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
};

// The bytes that build() writes, as an array of their exact count N
// (N = build().size(), computed by the caller at compile time).
template <size_t N, typename Build>
constexpr std::array<BYTE, N> ToByteArray(Build build) {
  const std::vector<BYTE> bytes = build();
  std::array<BYTE, N> out{};
  for (size_t i = 0; i < N && i < bytes.size(); ++i) out[i] = bytes[i];
  return out;
}

// The size that Build() writes, and the bytes as an array of that size.
template <auto Build>
inline constexpr size_t kBuiltSize = Build().size();
template <auto Build>
inline constexpr std::array<BYTE, kBuiltSize<Build>> BuiltBytes = ToByteArray<kBuiltSize<Build>>(Build);
