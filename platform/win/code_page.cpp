/*
 * Converts between Unicode and the window manager's byte strings: one character to its code page
 * 850 byte, or a whole text to UTF-8. Both directions rest on the gpi decoding functions, so the
 * results agree with what is drawn.
 */
#include "platform/win/code_page.h"

#include "platform/gpi/text_engine.h"

namespace win {

namespace {

// Writes one to four bytes, six bits in each continuation byte. U+00E9 takes the second branch:
// 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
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

// ASCII maps to itself; the upper half is searched through the decoding table, so the lowest
// matching byte is returned. U+0000 also gives 0, the same as a character without a byte.
unsigned char UnicodeToCp850(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  for (unsigned b = 0x80; b <= 0xFF; ++b)
    if (gpi::Cp850ToUnicode(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
  return 0;
}

std::string TextToUtf8(const std::string& text) {
  std::string out;
  for (const gpi::DecodedChar& ch : gpi::DecodeText(text.data(), static_cast<LONG>(text.size())))
    AppendUtf8(out, ch.code);
  return out;
}

}  // namespace win
