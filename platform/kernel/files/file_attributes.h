// What the kernel reports about a host file: the attribute bits, the sizes
// and the dates and times.
//
// Attributes: FILE_DIRECTORY for a directory; FILE_HIDDEN for a name that
// begins with "." ("." and ".." themselves excepted); FILE_SYSTEM for what is
// neither a regular file nor a directory (devices, pipes, sockets, dangling
// links); FILE_READONLY when the user may not write it.  There is no
// archive bit on the host.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "pm/dos.h"

namespace vexlor::kernel {

struct HostFileInfo {
  FDATE creationDate{}, lastAccessDate{}, lastWriteDate{};
  FTIME creationTime{}, lastAccessTime{}, lastWriteTime{};
  uint64_t size = 0;
  uint64_t allocated = 0;
  USHORT attributes = FILE_NORMAL;
};

// `name` is the entry's own name (for the hidden bit), `host` its host path
// (for the write check).
HostFileInfo DescribeFile(const struct stat& st, std::string_view name, const std::string& host);
// The same for the entry `name` of the open directory `dirFd`, looked up
// relative to it.
HostFileInfo DescribeFileAt(const struct stat& st, int dirFd, const char* name);

// stat, or lstat for a link that leads nowhere; the errno of stat on failure.
int StatEntry(const std::string& host, struct stat& st);
// The same for the entry `name` of the open directory `dirFd`.
int StatEntryAt(int dirFd, const char* name, struct stat& st);

// The attribute bits that an entry's type (a dirent d_type) and name give
// without looking it up, or -1 when only a look-up can tell (a link, or a
// file system that does not report types).
int AttributesFromType(unsigned char type, std::string_view name);

// Clamps a 64-bit size to the 32 bits of the original records.
inline ULONG Clamp32(uint64_t value) { return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<ULONG>(value); }

}  // namespace vexlor::kernel
