// The read-ahead block of one open file.  Reads are served from the block
// while they fall inside it; a read outside it refills it with one pread at
// the position asked for, so a sequential pass costs one system call per
// block.  A seek inside the block keeps it and costs nothing.  A block that
// lies wholly in a hole of a sparse file (the file system says no data
// begins in it: lseek's SEEK_DATA) is its zeros, written without a read,
// so a view of a disk image's holes puts nothing of them in the page cache.
//
// The block is checked against the file at most once per file epoch (see
// file_epoch.h): the first read of an epoch compares the file's size,
// modification time and identity (one fstat) with what the last check saw,
// and drops the block when they differ.  The window system starts an epoch
// for every message it takes from the queue, so every repaint sees the file
// as it is now.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/kernel/file_stamp.h"
#include "platform/kernel/files/file_epoch.h"

namespace vexlor::kernel {

class ReadAhead {
 public:
  static constexpr size_t kBlockSize = 64 * 1024;

  // Copies up to `count` bytes at `position` into `out`; returns the number
  // delivered (0 at the end of the file) or -1 with the host errno in
  // `error` when nothing could be read.
  ssize_t Read(int fd, uint64_t position, void* out, size_t count, int& error) {
    if (ReadHeld(position, out, count)) return static_cast<ssize_t>(count);
    return ReadSlow(fd, position, out, count, error);
  }
  // The common case, a read that the checked block holds whole: a copy and
  // nothing else.  False, with nothing copied, for any other read.
  bool ReadHeld(uint64_t position, void* out, size_t count) {
    // A position before the block wraps to an offset past its end.
    const uint64_t at = position - start_;
    if (checkedEpoch_ != CurrentFileEpoch() || count > length_ || at > length_ - count) return false;
    const unsigned char* from = block_.data() + at;
    // A dump line, the usual request, is one fixed-size copy.
    if (count == 16) {
      std::memcpy(out, from, 16);
    } else {
      std::memcpy(out, from, count);
    }
    return true;
  }
  void Drop() { length_ = 0; }
  // A move of the file pointer: a position outside the block drops it.
  void Seek(uint64_t position) {
    if (!Holds(position)) Drop();
  }
  // Takes a stat made for another purpose (DosQFileInfo) as this epoch's
  // check, so that asking for the size and reading cost one fstat together.
  void CheckWith(const struct stat& st, uint64_t size);
  // True when the block is held and this epoch has not checked it yet.
  bool NeedsCheck() const { return length_ != 0 && checkedEpoch_ != CurrentFileEpoch(); }

 private:
  bool Holds(uint64_t position) const { return position >= start_ && position < start_ + length_; }
  // The check of the current epoch, once; false when fstat fails.
  void CheckOncePerEpoch(int fd);
  ssize_t Fill(int fd, uint64_t position, int& error);
  // Fills the block at `position` with zeros when it lies in a hole and
  // not past the file's end; false, with nothing done, otherwise (data in
  // it, a file system that does not tell, a device).
  bool FillFromHole(int fd, uint64_t position);
  ssize_t ReadSlow(int fd, uint64_t position, void* out, size_t count, int& error);

  std::vector<unsigned char> block_;
  uint64_t start_ = 0;
  size_t length_ = 0;  // 0: no block
  uint64_t checkedEpoch_ = 0;
  FileStamp stamp_;  // the file as the last check saw it
};

}  // namespace vexlor::kernel
