/*
 * Turns a host stat result into the dates, sizes and attribute bits the Dos calls report, and
 * answers DosQFileMode with them. Callers stat an entry first and pass the result in; describing
 * it then adds one write check on the entry. The path and directory-relative variants share one
 * implementation, the path ones passing AT_FDCWD as the directory.
 */
#include "platform/kernel/files/file_attributes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/kernel/drives/drives.h"
#include "platform/kernel/host_errors.h"
#include "platform/kernel/kernel_trace.h"

namespace vexlor::kernel {

namespace {

// The date and time fields count years from 1980; earlier times show as
// 1980-01-01 00:00 and times after 2107 as the last representable moment.
void ToDateTime(const timespec& when, FDATE& date, FTIME& time) {
  tm local{};
  const time_t seconds = when.tv_sec;
  if (localtime_r(&seconds, &local) == nullptr || local.tm_year < 80) {
    // Month and day count from 1 in the packed date, so the floor is 1 and 1, not zero.
    date.value = (1 << 5) | 1;
    time.value = 0;
    return;
  }
  // The year has seven bits: 80 + 127 is 2107, and a later one would overflow the 16-bit field.
  if (local.tm_year > 80 + 127) {
    date.value = static_cast<USHORT>((127 << 9) | (12 << 5) | 31);
    time.value = static_cast<USHORT>((23 << 11) | (59 << 5) | 29);
    return;
  }
  // 2024-03-15 packs as 44 << 9 | 3 << 5 | 15 = 0x586F; tm_mon counts from 0, hence the + 1.
  date.value = static_cast<USHORT>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  // Seconds are kept in steps of two to fit five bits: 13:45:31 packs as 0x6DAF and reads back as
  // 13:45:30.
  time.value = static_cast<USHORT>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

USHORT HiddenBit(std::string_view name) {
  return name.starts_with('.') && name != "." && name != ".." ? FILE_HIDDEN : 0;
}

// `lookUp` is the name as the write check finds it, relative to `dirFd`.
USHORT AttributesOf(const struct stat& st, std::string_view name, int dirFd, const char* lookUp) {
  USHORT attributes = FILE_NORMAL;
  if (S_ISDIR(st.st_mode)) {
    attributes |= FILE_DIRECTORY;
  } else if (!S_ISREG(st.st_mode)) {
    attributes |= FILE_SYSTEM;
  }
  attributes |= HiddenBit(name);
  // AT_EACCESS tests the effective user, as an open would. Any failure sets the bit, so a dangling
  // link, whose target cannot be found, shows as read-only too.
  if (::faccessat(dirFd, lookUp, W_OK, AT_EACCESS) != 0) attributes |= FILE_READONLY;
  return attributes;
}

HostFileInfo Describe(const struct stat& st, std::string_view name, int dirFd, const char* lookUp) {
  HostFileInfo info;
  // The host keeps no creation time in stat; the fields stay zero, as on
  // file systems of the original platform that kept none either.
  ToDateTime(st.st_atim, info.lastAccessDate, info.lastAccessTime);
  ToDateTime(st.st_mtim, info.lastWriteDate, info.lastWriteTime);
  // Other kinds keep size 0. st_blocks counts 512-byte units whatever the file system's block
  // size, so a sparse file can have less allocated than its size.
  if (S_ISREG(st.st_mode)) {
    info.size = static_cast<uint64_t>(st.st_size);
    info.allocated = static_cast<uint64_t>(st.st_blocks) * 512;
  }
  info.attributes = AttributesOf(st, name, dirFd, lookUp);
  return info;
}

}  // namespace

HostFileInfo DescribeFile(const struct stat& st, std::string_view name, const std::string& host) {
  return Describe(st, name, AT_FDCWD, host.c_str());
}

HostFileInfo DescribeFileAt(const struct stat& st, int dirFd, const char* name) {
  return Describe(st, name, dirFd, name);
}

int StatEntry(const std::string& host, struct stat& st) { return StatEntryAt(AT_FDCWD, host.c_str(), st); }

int StatEntryAt(int dirFd, const char* name, struct stat& st) {
  if (::fstatat(dirFd, name, &st, 0) == 0) return 0;
  // Saved because the second fstatat may overwrite errno. When that call succeeds, `st` describes
  // the link itself, which AttributesOf then marks FILE_SYSTEM.
  const int error = errno;
  if (error == ENOENT && ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) return 0;
  return error;
}

// FILE_READONLY is never among these bits, since only the write check can tell it.
int AttributesFromType(unsigned char type, std::string_view name) {
  switch (type) {
    case DT_DIR: return FILE_DIRECTORY | HiddenBit(name);
    case DT_REG: return HiddenBit(name);
    case DT_LNK:
    case DT_UNKNOWN: return -1;
    default: return FILE_SYSTEM | HiddenBit(name);
  }
}

}  // namespace vexlor::kernel

static USHORT QFileModeCall(PCSZ pszFileName, PUSHORT pusAttribute, ULONG /*ulReserved*/) {
  using namespace vexlor::kernel;
  if (pszFileName == nullptr || pusAttribute == nullptr) return ERROR_INVALID_PARAMETER;
  ResolvedPath path;
  // `*pusAttribute` is written only on success; every error return leaves it untouched.
  if (const USHORT rc = ResolvePath(Drives(), pszFileName, path); rc != NO_ERROR) return rc;
  struct stat st {};
  if (const int error = StatEntry(path.host, st); error != 0) {
    return error == ENOENT ? MissingPathCode(path.host) : HostErrorToCode(error);
  }
  *pusAttribute = DescribeFile(st, path.lastName(), path.host).attributes;
  return NO_ERROR;
}

USHORT DosQFileMode(PCSZ pszFileName, PUSHORT pusAttribute, ULONG ulReserved) {
  return vexlor::kernel::Traced("DosQFileMode", QFileModeCall(pszFileName, pusAttribute, ulReserved),
                                pszFileName, pusAttribute, ulReserved);
}
