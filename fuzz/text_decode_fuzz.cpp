// The text decoder on any bytes: the characters cover the bytes exactly, in
// order; a character of several bytes is their valid UTF-8 reading (no
// surrogates, nothing over U+10FFFF, no overlong forms); a single byte is
// itself below 0x80 and its code page 850 character from 0x80 up.
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/common/code_page.h"

namespace {

std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0x7FFF) return 0;
  const char* text = reinterpret_cast<const char*>(data);
  const auto chars = common::DecodeText(text, static_cast<LONG>(size));
  LONG at = 0;
  for (const auto& ch : chars) {
    FUZZ_CHECK(ch.offset == at);
    FUZZ_CHECK(ch.length >= 1 && ch.length <= 4);
    FUZZ_CHECK(ch.offset + ch.length <= static_cast<LONG>(size));
    const std::string bytes(text + ch.offset, static_cast<size_t>(ch.length));
    if (ch.length == 1) {
      const unsigned char b = static_cast<unsigned char>(bytes[0]);
      FUZZ_CHECK(ch.code == (b < 0x80 ? char32_t{b} : common::Cp850ToUnicode(b)));
    } else {
      FUZZ_CHECK(ch.code <= 0x10FFFF && !(ch.code >= 0xD800 && ch.code <= 0xDFFF));
      FUZZ_CHECK(EncodeUtf8(ch.code) == bytes);  // shortest form, the bytes themselves
    }
    at += ch.length;
  }
  FUZZ_CHECK(at == static_cast<LONG>(size));
  return 0;
}
