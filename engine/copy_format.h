// What Copy as Hex and Copy as Text put on the clipboard for a run of bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The largest selection that is copied; a larger one is refused whole.
inline constexpr uint64_t kMaxCopyBytes = uint64_t{16} << 20;

// Hex pairs separated by blanks, 16 to a line, lines ended by "\n" except
// the last.
std::string BytesAsHex(std::span<const uint8_t> bytes);
// The dump's characters: 0x20 to 0x7E as themselves, every other byte ".".
std::string BytesAsText(std::span<const uint8_t> bytes);
