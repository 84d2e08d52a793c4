/*
 * Builds the texts of the results list from plain numbers and bytes, keeping no state;
 * ContextStart picks where a row's bytes begin and TextColumn turns such bytes into characters.
 */
#include "engine/find_all_text.h"

#include <algorithm>
#include <cstdio>

#include "engine/dump_line.h"
#include "engine/grouped_decimal.h"

std::string MatchCount(uint64_t count) { return GroupedDecimal(count) + (count == 1 ? " match" : " matches"); }

std::string FindAllTitle(uint64_t count, const std::string& shown, FindAllPhase phase) {
  std::string title = "Find All: " + MatchCount(count) + " for " + shown;
  switch (phase) {
    case FindAllPhase::kSearching: title += " (searching)"; break;
    case FindAllPhase::kCancelled: title += " (cancelled)"; break;
    case FindAllPhase::kStopped: title += " (stopped)"; break;
    case FindAllPhase::kDone: break;
  }
  return title;
}

uint64_t ContextStart(uint64_t match, size_t patternSize, uint64_t fileSize) {
  // A pattern of 16 bytes or more gets no lead, so its row starts at the match; one of 3 bytes
  // gets (16 - 3) / 2 = 6.
  const uint64_t before = (kFindAllContext - std::min(patternSize, kFindAllContext)) / 2;
  uint64_t start = match - std::min(match, before);
  // Pulls a late row back inside the file: of 100 bytes, a 3-byte match at 97 starts at 84, not
  // 91. Below 16 bytes the subtraction would wrap.
  if (fileSize >= kFindAllContext) start = std::min(start, fileSize - kFindAllContext);
  return start;
}

std::string HexColumn(uint64_t offset) {
  char text[24];
  std::snprintf(text, sizeof text, "%08llX", static_cast<unsigned long long>(offset));
  return text;
}

std::string DecimalColumn(uint64_t offset) { return "#" + std::to_string(offset); }

std::string TextColumn(std::span<const uint8_t> bytes) {
  std::string text;
  for (uint8_t b : bytes) text += IsPrintableByte(b) ? static_cast<char>(b) : '.';
  return text;
}

std::string UnlistedNote(uint64_t count, size_t listed) {
  if (count <= listed) return {};
  return "(and " + GroupedDecimal(count - listed) + " more, not listed)";
}
