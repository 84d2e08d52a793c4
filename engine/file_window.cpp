#include "engine/file_window.h"

#include "engine/dump_line.h"
#include "engine/view_state.h"
#include "pm/dos.h"
#include "pm/host.h"

BOOL IsFileOpen() { return viewState.fileHandle != kNoFile ? TRUE : FALSE; }

uint64_t SeekLine(uint64_t line) {
  const uint64_t wanted = line << 4;
  LONGLONG position = 0;
  if (DosChgFilePtrL(viewState.fileHandle, static_cast<LONGLONG>(wanted), FILE_BEGIN, &position) != NO_ERROR) {
    return wanted;
  }
  return static_cast<uint64_t>(position);
}

USHORT ReadLine(BYTE* buffer) {
  USHORT count = 0;
  if (DosRead(viewState.fileHandle, buffer, kLineBytes, &count) != NO_ERROR) return 0;
  return count > kLineBytes ? kLineBytes : count;
}

USHORT ReadLines(BYTE* buffer, USHORT lines) {
  const USHORT wanted = static_cast<USHORT>(lines * kLineBytes);
  USHORT count = 0;
  if (DosRead(viewState.fileHandle, buffer, wanted, &count) != NO_ERROR) return 0;
  return count > wanted ? wanted : count;
}
