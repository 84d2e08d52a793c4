// The bytes from the cursor on, read once for the status line and the
// value inspector each time the cursor or the file changes: one read of
// up to 16 bytes that both show.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pm/types.h"

struct CursorBytes {
  bool valid = false;
  uint64_t offset = 0;
  uint64_t fileSize = 0;
  std::array<uint8_t, 16> bytes{};
  ULONG count = 0;  // fewer near the end of the file, none past it
  std::span<const uint8_t> Read() const { return {bytes.data(), count}; }
};

extern CursorBytes cursorBytes;

// The bytes at the cursor now: read anew when the cursor or the file's
// size moved since the last read, or the file changed under them.
const CursorBytes& BytesAtCursor();
// The file changed: the next BytesAtCursor reads again.
void ForgetCursorBytes();
