// The accelerator table of an RT_ACCELTABLE resource as plain entries, and
// the matching of a key stroke against them.
#pragma once

#include <optional>
#include <vector>

#include "platform/win/controls/control_support.h"
#include "pm/templates.h"

namespace controls {

// The entries of a table in the layout of pm/templates.h; nothing when the
// bytes are too short for the count they give.
std::optional<std::vector<ACCEL>> ParseAccelTable(const BYTE* data, size_t size);

// The command of the first entry that the key-down matches, or nothing.
// AF_CHAR entries match the character case-insensitively, AF_VIRTUALKEY
// entries the virtual key; AF_SHIFT, AF_CONTROL and AF_ALT must match the
// modifiers held exactly.
std::optional<USHORT> MatchAccelerator(const std::vector<ACCEL>& table, const KeyStroke& key);

}  // namespace controls
