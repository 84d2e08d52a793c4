#include "engine/file_window.h"

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/view_state.h"

BOOL IsFileOpen() { return viewState.fileHandle != kNoFile ? TRUE : FALSE; }

uint64_t SeekLine(uint64_t line) { return shownBytes.MoveTo(line << 4); }

USHORT ReadLine(BYTE* buffer) { return shownBytes.ReadOn(buffer, kLineBytes); }
