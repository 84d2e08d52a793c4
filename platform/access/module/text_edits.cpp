#include "platform/access/module/text_edits.h"

#include <algorithm>
#include <cstddef>

namespace a11y {

namespace {

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharsIn(const std::string& utf8, size_t from, size_t to) {
  int chars = 0;
  for (size_t i = from; i < to; ++i)
    if (!ContinuationByte(utf8[i])) ++chars;
  return chars;
}

// The byte offsets where the lines of a text start, and its end.
std::vector<size_t> LineStarts(const std::string& text) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
  starts.push_back(text.size());
  return starts;
}

// One removal and one insertion of the given byte spans; either may be empty.
struct Plan {
  size_t removeFrom = 0, removeTo = 0;  // in `before`
  size_t insertFrom = 0, insertTo = 0;  // in `after`
  size_t Cost() const { return (removeTo - removeFrom) + (insertTo - insertFrom); }
};

Plan SpanPlan(const std::string& before, const std::string& after) {
  size_t prefix = 0;
  const size_t common = std::min(before.size(), after.size());
  while (prefix < common && before[prefix] == after[prefix]) ++prefix;
  while (prefix > 0 && prefix < common && ContinuationByte(before[prefix])) --prefix;
  size_t suffix = 0;
  while (suffix < common - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  while (suffix > 0 && ContinuationByte(before[before.size() - suffix])) --suffix;
  Plan plan;
  plan.removeFrom = prefix;
  plan.removeTo = before.size() - suffix;
  plan.insertFrom = prefix;
  plan.insertTo = after.size() - suffix;
  return plan;
}

bool SameLines(const std::string& a, size_t aFrom, const std::string& b, size_t bFrom, size_t bytes) {
  return a.compare(aFrom, bytes, b, bFrom, bytes) == 0;
}

// The lines of `before` from line `kept` on are the first lines of `after`
// (the text scrolled forward), or the first lines of `before` are the last
// lines of `after` (backward): the scroll with the most lines kept.
bool ScrollPlan(const std::string& before, const std::string& after, Plan& plan) {
  const std::vector<size_t> b = LineStarts(before), a = LineStarts(after);
  const size_t bLines = b.size() - 1, aLines = a.size() - 1;
  for (size_t shift = 1; shift < bLines; ++shift) {
    // Forward: before's lines shift.. are after's first lines.
    const size_t keptBytes = before.size() - b[shift];
    if (keptBytes <= after.size() && bLines - shift <= aLines && a[bLines - shift] == keptBytes &&
        SameLines(before, b[shift], after, 0, keptBytes)) {
      plan = {0, b[shift], keptBytes, after.size()};
      return true;
    }
    // Backward: before's first lines (all but `shift`) are after's last lines.
    const size_t keptBack = b[bLines - shift];
    if (keptBack <= after.size() && aLines >= bLines - shift && a[aLines - (bLines - shift)] == after.size() - keptBack &&
        SameLines(before, 0, after, after.size() - keptBack, keptBack)) {
      plan = {keptBack, before.size(), 0, after.size() - keptBack};
      return true;
    }
  }
  return false;
}

}  // namespace

int CharCount(const std::string& utf8) { return CharsIn(utf8, 0, utf8.size()); }

std::vector<TextEdit> TextEdits(const std::string& before, const std::string& after) {
  if (before == after) return {};
  Plan plan = SpanPlan(before, after);
  Plan scroll;
  if (ScrollPlan(before, after, scroll) && scroll.Cost() < plan.Cost()) plan = scroll;
  std::vector<TextEdit> edits;
  if (plan.removeTo > plan.removeFrom) {
    TextEdit removal;
    removal.position = CharsIn(before, 0, plan.removeFrom);
    removal.text = before.substr(plan.removeFrom, plan.removeTo - plan.removeFrom);
    removal.length = CharCount(removal.text);
    edits.push_back(removal);
  }
  if (plan.insertTo > plan.insertFrom) {
    TextEdit insertion;
    insertion.insert = true;
    insertion.text = after.substr(plan.insertFrom, plan.insertTo - plan.insertFrom);
    insertion.length = CharCount(insertion.text);
    // The insertion's place, counted in `after` before the inserted span:
    // what stands there is what the removal left.
    insertion.position = CharsIn(after, 0, plan.insertFrom);
    edits.push_back(insertion);
  }
  return edits;
}

}  // namespace a11y
