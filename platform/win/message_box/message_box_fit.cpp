#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/message_box/message_box.h"

namespace win {

namespace {

constexpr char kEllipsis[] = "...";

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The paragraph with its middle left out, `keep` bytes kept around "...",
// cut between characters (never inside a UTF-8 sequence).
std::string Shortened(const std::string& paragraph, size_t keep) {
  if (paragraph.size() <= keep) return paragraph;
  size_t head = keep / 2;
  size_t tail = paragraph.size() - (keep - head);
  while (head > 0 && Continues(paragraph[head])) --head;
  while (tail < paragraph.size() && Continues(paragraph[tail])) ++tail;
  return paragraph.substr(0, head) + kEllipsis + paragraph.substr(tail);
}

struct Paragraphs {
  std::vector<std::string> parts;
  std::string Joined() const {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "\n" : "") + parts[i];
    return out;
  }
};

Paragraphs Split(const std::string& text) {
  Paragraphs p;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find('\n', from);
    p.parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return p;
}

size_t Longest(const Paragraphs& p) {
  size_t best = 0;
  for (size_t i = 1; i < p.parts.size(); ++i)
    if (p.parts[i].size() > p.parts[best].size()) best = i;
  return best;
}

}  // namespace

std::string ShortenToFit(const std::string& text, size_t maxLines, size_t charsPerLine,
                         const std::function<size_t(const std::string&)>& lineCount) {
  if (lineCount(text) <= maxLines) return text;
  Paragraphs p = Split(text);
  // No paragraph can show more than the box holds: cut the longest ones to
  // that at once, so that the search below wraps short texts only.
  const size_t bound = std::max<size_t>(maxLines, 1) * std::max<size_t>(charsPerLine, 1) * 2;
  for (std::string& part : p.parts) part = Shortened(part, bound);
  while (lineCount(p.Joined()) > maxLines) {
    const size_t i = Longest(p);
    const std::string whole = p.parts[i];
    if (whole.size() <= 1) break;  // nothing left to take out
    // The most of it that still fits, found by halving.
    size_t low = 0, high = whole.size() - 1;
    while (low < high) {
      const size_t mid = (low + high + 1) / 2;
      p.parts[i] = Shortened(whole, mid);
      if (lineCount(p.Joined()) <= maxLines) low = mid;
      else high = mid - 1;
    }
    p.parts[i] = Shortened(whole, low);
    if (low == 0) break;  // the other paragraphs alone are too many
  }
  return p.Joined();
}

}  // namespace win
