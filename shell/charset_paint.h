// The character column of a dump line in the chosen character set: each
// cell's UTF-8 text and colour class, drawn with the dump face's advances
// (a character of several bytes advances by one cell and is clipped to it).
#pragma once

#include <string>
#include <vector>

#include "engine/dump_line.h"
#include "pm/types.h"

// A screen line whose characters are UTF-8: cell i's bytes are
// text[start[i], start[i + 1]).
struct DecodedLine {
  std::string text;
  std::vector<size_t> start;  // line.cells + 1 entries
};

// Rewrites the character cells of `line` (count bytes at offset) for the
// chosen set: their classes in `line`, their texts in the result; the
// other cells keep theirs.
DecodedLine DecodeLineCells(HPS hps, ScreenLine& line, const BYTE* buffer, USHORT count, uint64_t offset);

// The advances of the bytes of cells [first, first + count): the cell's
// width on its first byte, 0 on the others.
std::vector<LONG> CellAdvances(const DecodedLine& decoded, int first, int count, LONG cellWidth);
