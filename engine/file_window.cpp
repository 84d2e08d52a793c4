#include "engine/file_window.h"

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/view_state.h"

BOOL IsFileOpen() { return viewState.fileHandle != kNoFile ? TRUE : FALSE; }

uint64_t SeekLine(uint64_t line) { return shownBytes.MoveTo(line << 4); }

USHORT ReadLine(BYTE* buffer) { return shownBytes.ReadOn(buffer, kLineBytes); }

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
