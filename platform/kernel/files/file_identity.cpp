// DosQueryFileIdentity: what the host says an open file is, for a store
// that keeps something per file between runs.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/kernel/files/file_table.h"
#include "platform/kernel/host_errors.h"
#include "pm/dos.h"
#include "pm/host.h"

using namespace vexlor::kernel;

USHORT DosQueryFileIdentity(HFILE hf, FILEIDENTITY* pIdentity) {
  OpenFile* file = FindFile(hf);
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (pIdentity == nullptr) return ERROR_INVALID_PARAMETER;
  *pIdentity = FILEIDENTITY{};
  struct stat st {};
  if (::fstat(file->fd.get(), &st) != 0) return HostErrorToCode(errno);
  pIdentity->device = static_cast<ULONGLONG>(st.st_dev);
  pIdentity->inode = static_cast<ULONGLONG>(st.st_ino);
  pIdentity->size = static_cast<ULONGLONG>(st.st_size);
  pIdentity->changeSeconds = static_cast<LONGLONG>(st.st_ctim.tv_sec);
  pIdentity->changeNanoseconds = static_cast<LONG>(st.st_ctim.tv_nsec);
  // The descriptor's own name: the file as it is now, renames and symlinks
  // included; "(deleted)" and pipes are no path.
  const std::string link = "/proc/self/fd/" + std::to_string(file->fd.get());
  char path[sizeof pIdentity->realPath] = {};
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
  if (n > 0 && path[0] == '/' && S_ISREG(st.st_mode) && st.st_nlink > 0) std::memcpy(pIdentity->realPath, path, static_cast<size_t>(n));
  return NO_ERROR;
}
