// A file's stamp: what one stat says about which version of its bytes a
// file holds.  Equal stamps mean the bytes read before are still the
// file's: a rewrite (a new file renamed over the old) changes the device or
// the inode, an edit in place the size or the modification time.
#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace vexlor::kernel {

struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t mtimeSec = 0;
  int64_t mtimeNsec = 0;
  bool operator==(const FileStamp&) const = default;

  // `size` as the kernel reports it for an open file (host_size.h): a
  // block device's capacity rather than its node's st_size.
  static FileStamp Of(const struct stat& st, uint64_t size) {
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), size,
                     static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
  }
  static FileStamp Of(const struct stat& st) { return Of(st, static_cast<uint64_t>(st.st_size)); }
};

}  // namespace vexlor::kernel
