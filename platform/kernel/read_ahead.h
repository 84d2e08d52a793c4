// The read-ahead block of one open file.  Reads are served from the block
// while they fall inside it; a read outside it refills it with one pread at
// the position asked for.  The owner drops the block whenever the file
// pointer is moved to another position, and keeps it on a move to the same
// position only while the file's size still agrees with the block, so a
// reader that seeks first never sees bytes of a file that has shrunk, and
// sees the new bytes of a file that has grown.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexlor::kernel {

class ReadAhead {
 public:
  static constexpr size_t kBlockSize = 64 * 1024;

  // Copies up to `count` bytes at `position` into `out`; returns the number
  // delivered (0 at the end of the file) or -1 with the host errno in
  // `error` when nothing could be read.
  ssize_t Read(int fd, uint64_t position, void* out, size_t count, int& error);
  void Drop() { length_ = 0; }
  // Drops the block when the file now ends inside it, or has grown beyond
  // a block that the end of the file had cut short (one fstat).
  void DropIfChanged(int fd);

 private:
  bool Holds(uint64_t position) const { return position >= start_ && position < start_ + length_; }
  ssize_t Fill(int fd, uint64_t position, int& error);

  std::vector<unsigned char> block_;
  uint64_t start_ = 0;
  size_t length_ = 0;  // 0: no block
};

}  // namespace vexlor::kernel
