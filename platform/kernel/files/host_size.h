// The size of an open host file as the kernel reports it: the length of a
// regular file, the capacity of a block device (a disk, a partition, a loop
// device), and 0 for everything else (character devices, pipes, sockets),
// whose bytes come as a stream and have no end known in advance.
//
// Every size the kernel hands out or compares for an open file comes from
// here, so a block device reads, seeks and changes size like a regular file.
#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace vexlor::kernel {

// Regular files and block devices: read by position, sized, seekable.
inline bool IsPositioned(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISBLK(st.st_mode); }

// The size of the file `st` describes, open as `fd`; 0 on success, else the
// host errno (a block device whose medium is gone, for one).
int SizeOfOpenFile(int fd, const struct stat& st, uint64_t& size);

// fstat and SizeOfOpenFile in one: 0 on success, else the host errno.
int QueryOpenFileSize(int fd, uint64_t& size);

}  // namespace vexlor::kernel
