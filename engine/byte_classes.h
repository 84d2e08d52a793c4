// A search pattern as the set of bytes each of its positions accepts:
// position j accepts byte b when (b & mask[j]) == value[j].  An exact byte
// has the mask FF, "??" the mask 00, and a letter that matches either case
// the mask DF (the bit that tells the cases apart cleared) with its capital
// as value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/search_pattern.h"

struct ByteClasses {
  std::vector<uint8_t> mask;
  std::vector<uint8_t> value;

  size_t size() const { return mask.size(); }
  bool Accepts(size_t j, uint8_t b) const { return (b & mask[j]) == value[j]; }
};

// Whatever the pattern holds: a position without an entry in `any` is an
// exact byte.
ByteClasses ClassesOf(const SearchPattern& pattern);

// Called with each start where the pattern matches; false stops the search.
using MatchSink = std::function<bool(size_t start)>;
