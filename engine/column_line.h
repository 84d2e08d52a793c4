// The column-number line shown above the dump: the hex digit of each byte
// position above the first hex digit of that byte, every cell of class
// address.
#pragma once

#include "engine/dump_line.h"

// Writes layout.lineCells characters of the column-number line into out.
void FormatColumnLine(char* out, const DumpLayout& layout);

void BuildColumnLine(const DumpLayout& layout, ScreenLine* line);
