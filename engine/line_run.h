// A run of consecutive dump lines read from a byte source in one read, with
// up to three of the file's bytes on either side of the run when asked for
// (a character set whose characters take several bytes decodes a line's
// first and last cells with their neighbours).  A repaint reads the lines
// it draws this way: one read for the whole run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/byte_source.h"
#include "engine/charsets.h"
#include "pm/types.h"

class LineRun {
 public:
  // The most bytes of context on either side.
  static constexpr size_t kContext = 3;

  // Reads up to `lines` lines from line `first` on; with `context`, the
  // kContext bytes on either side of them too.  The run holds the lines
  // that arrived, up to where the file ends or a read fails.
  void Read(const ByteSource& source, uint64_t first, size_t lines, bool context);

  size_t Lines() const { return (got_ + 15) / 16; }
  // Line i of the run (i < Lines()): its bytes (1 to 16), with the
  // context they were read with as far as the file has it (none at its
  // start or end).  A line's context reaches into its neighbours.
  LineBytes Line(size_t i) const;

 private:
  std::vector<BYTE> bytes_;
  uint64_t offset_ = 0;  // the file offset of the first line
  size_t before_ = 0;    // the context bytes before the first line
  size_t got_ = 0;       // the lines' bytes that arrived
  size_t after_ = 0;     // the context bytes after the last line
  bool context_ = false;
};
