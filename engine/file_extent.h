// Where a file's data lies, as the file system knows it: stretches of data
// and holes, which read as zeros and need no read.  The search and the
// comparison ask through an ExtentFinder; the shown file's byte source
// answers it (ByteSource::ExtentAt).
#pragma once

#include <cstdint>
#include <functional>

// A stretch of the file from `first` to `end`: data, or a hole.
struct SourceExtent {
  uint64_t first = 0;
  uint64_t end = 0;
  bool hole = false;
};

// The stretch from `offset` on that is all data or all hole: a hole
// reaches to the next data, data to the next hole or the file's end.  An
// empty finder, and a file whose file system does not tell, is data
// throughout.
using ExtentFinder = std::function<SourceExtent(uint64_t offset)>;
