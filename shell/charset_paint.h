// The character column of a dump line in the chosen character set: each
// cell's UTF-8 text and colour class, drawn with the dump face's advances
// (a character of several bytes advances by one cell and is clipped to it).
#pragma once

#include <array>
#include <cstdint>

#include "engine/dump_line.h"
#include "engine/line_run.h"
#include "pm/types.h"

// A screen line whose characters are UTF-8: cell i's bytes are
// text[start[i], start[i + 1]), and advances[k] is the advance of byte k
// (the cell's width on a cell's first byte, 0 on its others).
struct DecodedLine {
  static constexpr size_t kMaxBytes = kMaxLineCells * 4;
  std::array<char, kMaxBytes> text;
  std::array<LONG, kMaxBytes> advances;
  std::array<uint16_t, kMaxLineCells + 1> start;
};

// True when the chosen set decodes a line's cells with the file's bytes
// around it (a set whose characters take several bytes): the lines are
// then read with their context (LineRun).
bool LinesNeedContext();

// Rewrites the character cells of `line` (of `bytes`) for the chosen set:
// their classes in `line`, every cell's text and advances in `decoded`;
// the other cells keep their characters.
void DecodeLineCells(HPS hps, ScreenLine& line, const LineBytes& bytes, LONG cellWidth, DecodedLine& decoded);
