// Finding a pattern in bytes held in memory: the first match, or the last,
// whose start lies in a given range of the buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/search_pattern.h"

inline constexpr size_t kNoMatch = SIZE_MAX;

// The first start s in [0, lastStart] with the whole match inside
// data[0, length) (s + pattern.size() <= length), or kNoMatch.
size_t FindFirstMatch(const SearchPattern& pattern, const uint8_t* data, size_t length, size_t lastStart);
// The last such start in [firstStart, length - pattern.size()], or kNoMatch.
size_t FindLastMatch(const SearchPattern& pattern, const uint8_t* data, size_t length, size_t firstStart);
