// Fitting one line of text into a width, for WinDrawText.
#include <algorithm>
#include <optional>

#include "platform/gpi/font_face.h"
#include "platform/gpi/text_engine.h"

namespace gpi {

namespace {

bool IsBreak(char32_t c) { return c == '\r' || c == '\n'; }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// The characters up to the first line break, with their widths.
std::vector<LaidChar> LayOut(const std::vector<common::DecodedChar>& chars, FontFace* face,
                             bool mnemonic) {
  auto width = [&](char32_t code) { return face ? CharAdvance(*face, code) : 0; };
  std::vector<LaidChar> out;
  bool underlineNext = false;
  bool underlined = false;
  for (size_t i = 0; i < chars.size() && !IsBreak(chars[i].code); ++i) {
    LaidChar lc{chars[i], 0, false, false};
    if (mnemonic && lc.ch.code == '~') {
      if (i + 1 < chars.size() && chars[i + 1].code == '~') {
        // "~~" shows one tilde.
        lc.width = width('~');
        out.push_back(lc);
        out.push_back(LaidChar{chars[++i], 0, true, false});
        continue;
      }
      lc.marker = true;
      underlineNext = !underlined;
      out.push_back(lc);
      continue;
    }
    lc.width = width(lc.ch.code);
    if (underlineNext) {
      lc.underline = true;
      underlined = true;
      underlineNext = false;
    }
    out.push_back(lc);
  }
  return out;
}

LONG WidthOf(const std::vector<LaidChar>& chars, size_t count) {
  LONG w = 0;
  for (size_t k = 0; k < count; ++k) w += chars[k].width;
  return w;
}

// How many characters are drawn on a word-broken line of `avail` pixels.
size_t FitWords(const std::vector<LaidChar>& chars, LONG avail) {
  LONG width = 0;
  std::optional<size_t> lastWordEnd;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (IsSpace(chars[i].ch.code)) {
      if (i > 0 && !IsSpace(chars[i - 1].ch.code)) lastWordEnd = i;
      width += chars[i].width;
      continue;
    }
    if (width + chars[i].width > avail) {
      if (lastWordEnd) return *lastWordEnd;
      // One word wider than the line: cut it, taking at least one
      // character.
      return std::max<size_t>(i, 1);
    }
    width += chars[i].width;
  }
  return chars.size();
}

}  // namespace

TextLine FitTextLine(const PsFonts& fonts, const char* text, LONG count, LONG width,
                     bool wordBreak, bool mnemonic) {
  TextLine line;
  auto decoded = common::DecodeText(text, count);
  if (decoded.empty()) return line;
  if (IsBreak(decoded[0].code)) {
    const bool crlf = decoded[0].code == '\r' && decoded.size() > 1 && decoded[1].code == '\n';
    line.consumed = crlf ? 2 : 1;
    return line;
  }
  line.chars = LayOut(decoded, CurrentFaceOf(fonts), mnemonic);
  size_t shown = wordBreak ? FitWords(line.chars, width) : line.chars.size();
  size_t taken = shown;
  // The spaces after the last word drawn belong to this line.
  while (taken < line.chars.size() && IsSpace(line.chars[taken].ch.code)) ++taken;
  // Spaces that end the line are not drawn (nor measured).
  while (shown > 0 && IsSpace(line.chars[shown - 1].ch.code)) --shown;
  line.shown = shown;
  line.width = WidthOf(line.chars, shown);
  line.consumed = taken == 0 ? 0 : line.chars[taken - 1].ch.offset + line.chars[taken - 1].ch.length;
  return line;
}

}  // namespace gpi
