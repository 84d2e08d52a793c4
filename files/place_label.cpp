#include "files/place_label.h"

#include "pm/win.h"

namespace {

constexpr char kEllipsis[] = "...";

LONG TextWidth(HPS hps, const std::string& text) {
  RECTL box{0, 0, 0x7FFF, 0x7FFF};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
  return box.xRight - box.xLeft;
}

// A UTF-8 continuation byte: a cut before it would split a character.
bool ContinuesACharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the character before `at` begins.
size_t PreviousCharacter(const std::string& text, size_t at) {
  --at;
  while (at > 0 && ContinuesACharacter(text[at])) --at;
  return at;
}

}  // namespace

std::string FitPlaceText(HWND label, const std::string& text) {
  RECTL room{};
  WinQueryWindowRect(label, &room);
  const LONG width = room.xRight - room.xLeft;
  const HPS hps = WinGetPS(label);
  std::string shown = text;
  if (TextWidth(hps, text) > width) {
    // The longest end of text that fits behind the ellipsis.
    size_t begin = text.size();
    while (begin > 0) {
      const size_t earlier = PreviousCharacter(text, begin);
      if (TextWidth(hps, kEllipsis + text.substr(earlier)) > width) break;
      begin = earlier;
    }
    shown = kEllipsis + text.substr(begin);
  }
  WinReleasePS(hps);
  return shown;
}
