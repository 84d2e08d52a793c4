// The file window: fetching 16-byte lines of the open file, one or a run of
// them at a time, into the caller's buffer, from the file pointer of the
// shown file's byte source (byte_source.h); nothing of the file is kept
// between calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pm/types.h"

// TRUE when a file is open (viewState.fileHandle is not 0xFFFF).
BOOL IsFileOpen();

// Moves the file pointer to the start of line n (byte n * 16) and returns the
// position the system reports.  When the system refuses the seek the
// requested offset n * 16 is returned, so the line is still labelled with
// the offset it stands for.
uint64_t SeekLine(uint64_t line);

// Reads up to 16 bytes at the file pointer into buffer (16 bytes) and returns
// how many arrived: 16 inside the file, fewer on the last line, 0 at or past
// the end and 0 when the read fails.
USHORT ReadLine(BYTE* buffer);

// Reads up to `lines` lines at the file pointer into buffer (lines * 16
// bytes), as that many ReadLine calls would, in one kernel read for every
// kMaxLinesPerRead lines: returns the bytes that arrived, lines * 16 inside
// the file, fewer where it ends or where a read fails.  A caller that
// formats a run of lines (FormatPrinterLines) pays one call per run
// instead of two per line.
inline constexpr size_t kMaxLinesPerRead = 0xFFFF / 16;
size_t ReadLines(BYTE* buffer, size_t lines);
