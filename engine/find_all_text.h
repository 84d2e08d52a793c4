// What Find All's results window says: its title with the count, a row per
// match (the offset in hex and in decimal, and the 16 bytes around the
// match as the dump's character column shows them), and the last row when
// more matches were counted than listed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// How far a search for every match has come.
enum class FindAllPhase : uint8_t { kSearching, kDone, kCancelled, kStopped };

inline constexpr size_t kFindAllListed = 100000;  // the matches a list holds, at most
inline constexpr size_t kFindAllContext = 16;     // bytes shown around a match

// "1 match", "1,204 matches".
std::string MatchCount(uint64_t count);
// "Find All: 1,204 matches for "GNU"", with " (searching)", " (cancelled)" or
// " (stopped)" while it is not done.
std::string FindAllTitle(uint64_t count, const std::string& shown, FindAllPhase phase);
// The first of the kFindAllContext bytes shown for a match: the match about
// the middle, the row inside the file.
uint64_t ContextStart(uint64_t match, size_t patternSize, uint64_t fileSize);
// The row's three columns.
std::string HexColumn(uint64_t offset);
std::string DecimalColumn(uint64_t offset);
std::string TextColumn(std::span<const uint8_t> bytes);
// The row after the listed ones: "(and 23,456 more, not listed)", or
// empty when every match is listed.
std::string UnlistedNote(uint64_t count, size_t listed);
