#include "platform/win/code_page.h"

#include <array>

namespace win {

namespace {

// The upper half of code page 850, as UTF-8, 0x80 to 0xFF in order.
constexpr const char* kCp850High =
    "ÇüéâäàåçêëèïîìÄÅ" "ÉæÆôöòûùÿÖÜø£Ø×ƒ" "áíóúñÑªº¿®¬½¼¡«»" "░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    "└┴┬├─┼ãÃ╚╔╩╦╠═╬¤" "ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀" "ÓßÔÒõÕµþÞÚÛÙýÝ¯´" "\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

const std::array<char32_t, 128>& HighHalf() {
  static const std::array<char32_t, 128> table = [] {
    std::array<char32_t, 128> t{};
    std::string s = kCp850High;
    size_t i = 0;
    for (auto& entry : t) entry = i < s.size() ? DecodeUtf8(s, i) : 0;
    return t;
  }();
  return table;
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

}  // namespace

char32_t DecodeUtf8(const std::string& s, size_t& i, bool* valid) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  if (valid) *valid = true;
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    if (valid) *valid = false;
    ++i;
    return b;
  }
  char32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(i + static_cast<size_t>(k));
    if ((c & 0xC0) != 0x80) {
      if (valid) *valid = false;
      ++i;
      return b;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

char32_t Cp850ToUnicode(unsigned char c) { return c < 0x80 ? c : HighHalf()[c - 0x80]; }

unsigned char UnicodeToCp850(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  const auto& table = HighHalf();
  for (size_t k = 0; k < table.size(); ++k)
    if (table[k] == c) return static_cast<unsigned char>(0x80 + k);
  return 0;
}

std::string TextToUtf8(const std::string& text) {
  bool allValid = true;
  for (size_t i = 0; i < text.size() && allValid;) DecodeUtf8(text, i, &allValid);
  if (allValid) return text;
  std::string out;
  for (unsigned char c : text) AppendUtf8(out, Cp850ToUnicode(c));
  return out;
}

}  // namespace win
