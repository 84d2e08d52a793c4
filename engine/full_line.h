// The cells of a full dump line, 16 bytes: the address field, the hex area
// and the characters, every cell of the layout written.  Every dump line the
// screen or the printer shows goes through here, so there is a vector form
// where the processor has byte shuffles (SSSE3, on every x86-64 processor of
// the last fifteen years), chosen at each call, beside the portable form.
// Both write the same cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/dump_layout.h"
#include "pm/types.h"

void WriteFullLine(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out);

void WriteFullLinePortable(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out);
// The same in the narrow layout (kNarrowLayout), for the line-at-a-time
// callers: the vector form's test and a jump to it, nothing else.
void WriteNarrowFullLine(const BYTE* bytes, uint64_t offset, char* out);
// False when the processor lacks the instructions: nothing is written.
bool WriteFullLineVector(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out);

// The two characters written behind each line of a run of lines.
using LineEnd = std::array<char, 2>;

// `lines` full lines of consecutive bytes (16 per line), the first at
// `offset`, each followed by `end`: lines * (layout.lineCells + 2)
// characters, the cells of each line those of WriteFullLine.  The form is
// chosen once for the whole run.
void WriteFullLines(const BYTE* bytes, size_t lines, uint64_t offset, const DumpLayout& layout, LineEnd end,
                    char* out);

void WriteFullLinesPortable(const BYTE* bytes, size_t lines, uint64_t offset, const DumpLayout& layout, LineEnd end,
                            char* out);
// False when the processor lacks the instructions: nothing is written.
bool WriteFullLinesVector(const BYTE* bytes, size_t lines, uint64_t offset, const DumpLayout& layout, LineEnd end,
                          char* out);
