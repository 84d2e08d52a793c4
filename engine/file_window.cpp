#include "engine/file_window.h"

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/view_state.h"

BOOL IsFileOpen() { return viewState.fileHandle != kNoFile ? TRUE : FALSE; }

uint64_t SeekLine(uint64_t line) { return shownBytes.MoveTo(line << 4); }

// The two calls of a line-at-a-time loop (this and FormatDumpLine) and the
// line's writer start on a cache line of their own, so their cost does not
// depend on where the linker happens to put them (placed as they fell, a
// caller's line loop ran at 1.5-1.8 times the limit formatter's time
// instead of 1.4).
[[gnu::aligned(64)]] USHORT ReadLine(BYTE* buffer) { return shownBytes.ReadOn(buffer, kLineBytes); }

size_t ReadLines(BYTE* buffer, size_t lines) {
  size_t got = 0;
  while (lines > 0) {
    const size_t run = lines < kMaxLinesPerRead ? lines : kMaxLinesPerRead;
    const auto asked = static_cast<USHORT>(run * kLineBytes);
    const USHORT arrived = shownBytes.ReadOn(buffer + got, asked);
    got += arrived;
    if (arrived < asked) break;
    lines -= run;
  }
  return got;
}
