/*
 * Turns the bytes of an accelerator resource into ACCEL entries and finds the command a key stroke
 * stands for. Parsing reads a count, a code page word and then three words per entry. Matching
 * walks the entries in table order, comparing modifiers first and the key second, so an earlier
 * entry wins over a later duplicate.
 */
#include "platform/win/accelerators/accelerators.h"

#include <cctype>

#include "platform/win/resources/resources.h"

namespace win {

using controls::KeyStroke;

std::optional<std::vector<ACCEL>> ParseAccelTable(const BYTE* data, size_t size) {
  TemplateReader reader(data, size);
  const USHORT count = reader.Word();
  reader.Word();  // code page
  std::vector<ACCEL> table;
  for (USHORT i = 0; i < count; ++i) {
    ACCEL entry{};
    entry.fs = reader.Word();
    entry.key = reader.Word();
    entry.cmd = reader.Word();
    table.push_back(entry);
  }
  // Checked once after the loop: a count larger than the data rejects the whole table instead of
  // returning part of it.
  if (reader.Failed()) return std::nullopt;
  return table;
}

namespace {

USHORT WantedModifiers(USHORT fs) {
  USHORT mods = 0;
  if (fs & AF_SHIFT) mods |= KC_SHIFT;
  if (fs & AF_CONTROL) mods |= KC_CTRL;
  if (fs & AF_ALT) mods |= KC_ALT;
  return mods;
}

// AF_VIRTUALKEY is tested first and decides alone when both kinds are set; an entry with neither
// flag matches no key.
bool KeyMatches(const ACCEL& entry, const KeyStroke& key) {
  if (entry.fs & AF_VIRTUALKEY) return key.Virtual() && key.virtualKey == entry.key;
  if (entry.fs & AF_CHAR) {
    // With Ctrl held a host may deliver the letter or its control code.
    USHORT c = key.character;
    // Control code 3 with Ctrl held becomes 'a' + 3 - 1, which is 'c', so both deliveries match
    // the same entry.
    if (c >= 1 && c <= 26 && (key.flags & KC_CTRL)) c = static_cast<USHORT>('a' + c - 1);
    if (c == 0 || c > 0xFF) return false;
    return std::tolower(c) == std::tolower(entry.key);
  }
  return false;
}

}  // namespace

std::optional<USHORT> MatchAccelerator(const std::vector<ACCEL>& table, const KeyStroke& key) {
  if (key.Up()) return std::nullopt;
  for (const ACCEL& entry : table) {
    // Equality, not a subset test: an entry with only AF_CONTROL is passed over while Ctrl and
    // Shift are both held.
    if (key.Modifiers() != WantedModifiers(entry.fs)) continue;
    if (KeyMatches(entry, key)) return entry.cmd;
  }
  return std::nullopt;
}

}  // namespace win
