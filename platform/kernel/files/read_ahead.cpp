#include "platform/kernel/files/read_ahead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/host_size.h"

namespace vexlor::kernel {

uint64_t FileEpochs::current = 1;

void ReadAhead::CheckWith(const struct stat& st, uint64_t size) {
  const FileStamp now = FileStamp::Of(st, size);
  // A block device's node keeps its times when its bytes change: its block
  // is read afresh in every epoch.
  if (now != stamp_ || S_ISBLK(st.st_mode)) Drop();
  stamp_ = now;
  checkedEpoch_ = CurrentFileEpoch();
}

void ReadAhead::CheckOncePerEpoch(int fd) {
  if (checkedEpoch_ == CurrentFileEpoch()) return;
  struct stat st {};
  uint64_t size = 0;
  if (::fstat(fd, &st) != 0 || SizeOfOpenFile(fd, st, size) != 0) {
    Drop();
    return;  // checked again at the next read
  }
  CheckWith(st, size);
}

bool ReadAhead::FillFromHole(int fd, uint64_t position) {
  errno = 0;
  const off_t data = ::lseek(fd, static_cast<off_t>(position), SEEK_DATA);
  // Data in the block, or no answer but "no data from here on" (ENXIO).
  if (data >= 0 ? static_cast<uint64_t>(data) < position + kBlockSize : errno != ENXIO) return false;
  struct stat st {};
  uint64_t size = 0;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || SizeOfOpenFile(fd, st, size) != 0 || position >= size)
    return false;
  length_ = static_cast<size_t>(std::min<uint64_t>(kBlockSize, size - position));
  std::memset(block_.data(), 0, length_);
  start_ = position;
  checkedEpoch_ = CurrentFileEpoch();
  return true;
}

ssize_t ReadAhead::Fill(int fd, uint64_t position, int& error) {
  if (block_.size() != kBlockSize) block_.resize(kBlockSize);
  length_ = 0;
  if (FillFromHole(fd, position)) return static_cast<ssize_t>(length_);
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
  // The bytes just read are the file as it is now: this epoch needs no
  // check of them.  The next epoch compares with the stamp of the last
  // check, which is older than the bytes; a file unchanged since that
  // stamp is unchanged since the bytes were read.
  checkedEpoch_ = CurrentFileEpoch();
  return n;
}

ssize_t ReadAhead::ReadSlow(int fd, uint64_t position, void* out, size_t count, int& error) {
  if (length_ != 0) CheckOncePerEpoch(fd);
  auto* dst = static_cast<unsigned char*>(out);
  size_t done = 0;
  while (done < count) {
    if (!Holds(position)) {
      const ssize_t n = Fill(fd, position, error);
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
