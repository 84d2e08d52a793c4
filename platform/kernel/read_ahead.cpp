/*
 * Serves positioned reads of a file from one cached block, going to the host only when a position
 * falls outside it. Read alternates between copying from the block and calling Fill, while
 * DropIfChanged compares the block with the file's current size.
 */
#include "platform/kernel/read_ahead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/kernel/host_size.h"

namespace vexlor::kernel {

void ReadAhead::DropIfChanged(int fd) {
  if (length_ == 0) return;
  uint64_t size = 0;
  if (QueryOpenFileSize(fd, size) != 0) {
    Drop();
    return;
  }
  const uint64_t end = start_ + length_;
  const bool shrankIntoBlock = size < end;
  // A block of 10000 bytes at 65536 ends at 75536, so a size of 80000 drops it. A full block stays
  // valid when the file grows.
  const bool grewPastShortBlock = length_ < kBlockSize && size > end;
  if (shrankIntoBlock || grewPastShortBlock) Drop();
}

ssize_t ReadAhead::Fill(int fd, uint64_t position, int& error) {
  block_.resize(kBlockSize);
  length_ = 0;
  ssize_t n;
  do {
    n = ::pread(fd, block_.data(), kBlockSize, static_cast<off_t>(position));
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    error = errno;
    return -1;
  }
  start_ = position;
  length_ = static_cast<size_t>(n);
  return n;
}

ssize_t ReadAhead::Read(int fd, uint64_t position, void* out, size_t count, int& error) {
  auto* dst = static_cast<unsigned char*>(out);
  size_t done = 0;
  while (done < count) {
    if (!Holds(position)) {
      const ssize_t n = Fill(fd, position, error);
      // Bytes already copied win over the error, which leaves the caller a short count.
      if (n < 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
      if (n == 0) break;  // the end of the file, as it is now
    }
    const size_t offset = static_cast<size_t>(position - start_);
    const size_t take = std::min(count - done, length_ - offset);
    std::memcpy(dst + done, block_.data() + offset, take);
    done += take;
    position += take;
  }
  return static_cast<ssize_t>(done);
}

}  // namespace vexlor::kernel
