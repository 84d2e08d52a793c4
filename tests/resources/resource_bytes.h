// Reading the compiled-in resources as the tests look at them: a resource's
// bytes by type and id, and little-endian words and longs inside them.
#pragma once

#include <cstddef>
#include <span>

#include "pm/templates.h"
#include "resources/module_resources.h"

// The bytes of resource (type, id); empty when there is none.
inline std::span<const BYTE> Find(USHORT type, USHORT id) {
  for (const RESOURCEENTRY& e : ModuleResources()) {
    if (e.idType == type && e.idName == id) return {e.pbData, e.cbData};
  }
  return {};
}

inline unsigned Word(std::span<const BYTE> b, size_t at) { return b[at] | (b[at + 1] << 8); }
inline unsigned Long(std::span<const BYTE> b, size_t at) { return Word(b, at) | (Word(b, at + 2) << 16); }
