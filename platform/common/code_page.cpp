/*
 * Decodes text that may mix UTF-8 and code page 850, and converts single characters between the
 * code page, Unicode and UTF-8. DecodeCharAt decides at each position: a valid UTF-8 sequence
 * wins, any other byte is read through the code page, so decoding has no failure result.
 * DecodeText steps through a text with it, and TextToUtf8 re-encodes the result with AppendUtf8.
 */
#include "platform/common/code_page.h"

#include <array>

namespace common {

namespace {

// Code page 850, bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at text[0..avail), or 0 when the
// bytes there are not one (overlong forms, surrogates and values above
// U+10FFFF are refused).
int Utf8Sequence(const unsigned char* s, LONG avail, char32_t& code) {
  unsigned char b = s[0];
  int len;
  char32_t min;
  // 80 to BF are continuation bytes, C0 and C1 could only start overlong forms, and F5 upwards
  // would pass U+10FFFF, so none of them is accepted as a lead byte.
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2, code = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, code = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, code = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (avail < len) return 0;
  for (int i = 1; i < len; ++i) {
    if (!Continuation(s[i])) return 0;
    // For the bytes C3 A9 the lead byte leaves 3, and shifting it by six bits and adding 0x29
    // gives U+00E9.
    code = (code << 6) | (s[i] & 0x3F);
  }
  // The lead byte alone does not rule out every bad value: E0 80 80 gives 0, below its min of
  // 0x800, and F4 90 80 80 gives 0x110000.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t Cp850ToUnicode(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kCp850High[byte - 0x80]};
}

DecodedChar DecodeCharAt(const char* text, LONG count, LONG at) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  char32_t code = 0;
  // The position must lie inside the text. C3 A9 is read as one character of length 2, while a
  // lone 82 is no sequence and becomes U+00E9 through the table, with length 1.
  int len = s[at] < 0x80 ? 0 : Utf8Sequence(s + at, count - at, code);
  if (len == 0) {
    code = Cp850ToUnicode(s[at]);
    len = 1;
  }
  return {code, at, len};
}

std::vector<DecodedChar> DecodeText(const char* text, LONG count) {
  std::vector<DecodedChar> out;
  if (!text || count <= 0) return out;
  out.reserve(static_cast<size_t>(count));
  for (LONG i = 0; i < count;) {
    out.push_back(DecodeCharAt(text, count, i));
    // The length is at least 1, so the loop moves on even over bytes that are not UTF-8.
    i += out.back().length;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

unsigned char UnicodeToCp850(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  for (unsigned b = 0x80; b <= 0xFF; ++b)
    if (Cp850ToUnicode(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
  // 0 stands for no match, but U+0000 gives 0 too, so a caller that must tell them apart has to
  // check c first.
  return 0;
}

std::string TextToUtf8(const std::string& text) {
  std::string out;
  for (const DecodedChar& ch : DecodeText(text.data(), static_cast<LONG>(text.size())))
    AppendUtf8(out, ch.code);
  return out;
}

}  // namespace common
