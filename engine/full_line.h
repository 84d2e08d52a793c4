// The cells of a full dump line, 16 bytes: the address field, the hex area
// and the characters, every cell of the layout written.  Every dump line the
// screen or the printer shows goes through here, so there is a vector form
// where the processor has byte shuffles (SSSE3, on every x86-64 processor of
// the last fifteen years), chosen at each call, beside the portable form.
// Both write the same cells.
#pragma once

#include <cstdint>

#include "engine/dump_layout.h"
#include "pm/types.h"

void WriteFullLine(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out);

void WriteFullLinePortable(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out);
// False when the processor lacks the instructions: nothing is written.
bool WriteFullLineVector(const BYTE* bytes, uint64_t offset, const DumpLayout& layout, char* out);
