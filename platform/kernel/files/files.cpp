// DosOpen, DosRead, DosWrite, DosChgFilePtr, DosQFileInfo and DosClose over
// host descriptors.  A write-only open leads to an output device
// (output_device.h): DosWrite hands it bytes, DosClose finishes it.
//
// Files open read-only and never lock anyone out.  Nothing blocks: pipes
// and devices open with O_NONBLOCK and a read with nothing available
// delivers 0 bytes.  The file pointer lives here; reads of regular files and
// block devices go through the read-ahead block, which a move of the pointer inside it keeps
// at no cost and a move outside it drops.  The block is checked against the
// file once per file epoch; a stat made for the caller counts as that check.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/drives/drives.h"
#include "platform/kernel/files/file_attributes.h"
#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/file_table.h"
#include "platform/kernel/files/host_size.h"
#include "platform/kernel/files/open_failure.h"
#include "platform/kernel/files/output_devices.h"
#include "platform/kernel/host_errors.h"
#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"
#include "pm/host.h"

using vexlor::kernel::FileKind;
using vexlor::kernel::FindFile;
using vexlor::kernel::HostErrorToCode;
using vexlor::kernel::HostOp;
using vexlor::kernel::OpenFile;

namespace {

constexpr USHORT kAccessMask = 0x0007;
constexpr USHORT kShareMask = 0x0070;

USHORT CheckOpenRequest(USHORT fsOpenFlags, USHORT fsOpenMode) {
  // Only "open if it exists, fail if it does not": nothing is ever created
  // or truncated.  Read-only opens files; write-only opens output devices.
  if (fsOpenFlags != FILE_OPEN) return ERROR_ACCESS_DENIED;
  const USHORT access = fsOpenMode & kAccessMask;
  if (access != OPEN_ACCESS_READONLY && access != OPEN_ACCESS_WRITEONLY) return ERROR_ACCESS_DENIED;
  if ((fsOpenMode & kShareMask) != OPEN_SHARE_DENYNONE) return ERROR_INVALID_PARAMETER;
  if ((fsOpenMode & OPEN_FLAGS_DASD) != 0) return ERROR_INVALID_PARAMETER;
  return NO_ERROR;
}

ssize_t ReadStream(OpenFile& file, void* out, size_t count, int& error) {
  ssize_t n;
  do {
    n = ::read(file.fd.get(), out, count);
  } while (n < 0 && errno == EINTR);
  if (n >= 0) return n;
  if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;  // nothing there yet
  error = errno;
  return -1;
}

ssize_t WriteAll(OpenFile& file, const void* data, size_t count, int& error) {
  const auto* bytes = static_cast<const BYTE*>(data);
  size_t done = 0;
  while (done < count) {
    ssize_t n;
    if (file.kind == FileKind::kRegular) {
      n = ::pwrite(file.fd.get(), bytes + done, count - done, static_cast<off_t>(file.position + done));
    } else {
      n = ::write(file.fd.get(), bytes + done, count - done);
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) {
      error = errno;
      return done > 0 ? static_cast<ssize_t>(done) : -1;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

USHORT OpenOutput(PCSZ name, PHFILE phf, PUSHORT pusAction) {
  auto file = std::make_unique<OpenFile>();
  if (const USHORT rc = vexlor::kernel::OpenOutputDevice(name, file->output); rc != NO_ERROR) return rc;
  file->kind = FileKind::kStream;
  file->readable = false;
  file->writable = true;
  file->name = name;
  const HFILE handle = vexlor::kernel::AddFile(std::move(file));
  if (handle == 0) return ERROR_TOO_MANY_OPEN_FILES;
  *phf = handle;
  if (pusAction != nullptr) *pusAction = FILE_EXISTED;
  return NO_ERROR;
}

// The file's status and size for this file epoch: one fstat (and, for a
// block device, one size query) at the first question, which also serves as
// the read-ahead block's check.  0 or an errno.
int EpochStatus(OpenFile& file, const struct stat*& out) {
  if (file.statEpoch != vexlor::kernel::CurrentFileEpoch()) {
    if (::fstat(file.fd.get(), &file.status) != 0) return errno;
    if (const int error = vexlor::kernel::SizeOfOpenFile(file.fd.get(), file.status, file.size); error != 0) {
      return error;
    }
    file.statEpoch = vexlor::kernel::CurrentFileEpoch();
    if (file.kind == FileKind::kRegular) file.readAhead.CheckWith(file.status, file.size);
  }
  out = &file.status;
  return 0;
}

// Puts an opened descriptor into the file table: a stream (a pipe, a FIFO)
// through a spool of its own, read like a regular file.
USHORT AddOpened(vexlor::kernel::HostFd fd, const struct stat& st, const std::string& host, const std::string& name, PHFILE phf,
                 PUSHORT pusAction, int& hostError) {
  auto file = std::make_unique<OpenFile>();
  if (vexlor::kernel::IsSpooledStream(st.st_mode)) {
    file->spool = vexlor::kernel::StreamSpool::Start(std::move(fd), file->fd, hostError);
    if (!file->spool) return vexlor::kernel::HostErrorToCode(hostError, vexlor::kernel::HostOp::kOpen);
    file->kind = FileKind::kRegular;
  } else {
    file->fd = std::move(fd);
    file->kind = vexlor::kernel::IsPositioned(st) ? FileKind::kRegular : FileKind::kStream;
  }
  file->host = host;
  file->name = name;
  const HFILE handle = vexlor::kernel::AddFile(std::move(file));
  if (handle == 0) return ERROR_TOO_MANY_OPEN_FILES;
  *phf = handle;
  if (pusAction != nullptr) *pusAction = FILE_EXISTED;
  return NO_ERROR;
}

template <typename Status>
void FillStatus(Status& status, const vexlor::kernel::HostFileInfo& info) {
  status.fdateCreation = info.creationDate;
  status.ftimeCreation = info.creationTime;
  status.fdateLastAccess = info.lastAccessDate;
  status.ftimeLastAccess = info.lastAccessTime;
  status.fdateLastWrite = info.lastWriteDate;
  status.ftimeLastWrite = info.lastWriteTime;
  status.attrFile = info.attributes;
}

}  // namespace

// `hostError` gets the errno of a failure the host gave.
static USHORT OpenCall(PCSZ pszFileName, PHFILE phf, PUSHORT pusAction, USHORT fsOpenFlags, USHORT fsOpenMode,
                       int& hostError) {
  using namespace vexlor::kernel;
  if (pszFileName == nullptr || phf == nullptr) return ERROR_INVALID_PARAMETER;
  if (const USHORT rc = CheckOpenRequest(fsOpenFlags, fsOpenMode); rc != NO_ERROR) return rc;
  if ((fsOpenMode & kAccessMask) == OPEN_ACCESS_WRITEONLY) return OpenOutput(pszFileName, phf, pusAction);
  ResolvedPath path;
  if (const USHORT rc = ResolvePath(Drives(), pszFileName, path); rc != NO_ERROR) return rc;

  HostFd fd(::open(path.host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    hostError = errno;
    return hostError == ENOENT ? MissingPathCode(path.host) : HostErrorToCode(hostError, HostOp::kOpen);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    hostError = errno;
    return HostErrorToCode(hostError, HostOp::kOpen);
  }
  if (S_ISDIR(st.st_mode)) {
    hostError = EISDIR;
    return ERROR_ACCESS_DENIED;
  }
  return AddOpened(std::move(fd), st, path.host, path.lastName(), phf, pusAction, hostError);
}

USHORT DosOpen(PCSZ pszFileName, PHFILE phf, PUSHORT pusAction, ULONG ulFileSize, USHORT usAttribute,
               USHORT fsOpenFlags, USHORT fsOpenMode, ULONG ulReserved) {
  int hostError = 0;
  const USHORT rc = OpenCall(pszFileName, phf, pusAction, fsOpenFlags, fsOpenMode, hostError);
  if (rc != NO_ERROR) vexlor::kernel::NoteOpenFailure(hostError, rc);
  return vexlor::kernel::Traced("DosOpen", rc, pszFileName, phf, pusAction, ulFileSize, usAttribute, fsOpenFlags,
                                fsOpenMode, ulReserved);
}

static USHORT OpenStandardInputCall(PHFILE phf, int& hostError) {
  using namespace vexlor::kernel;
  if (phf == nullptr) return ERROR_INVALID_PARAMETER;
  if (::isatty(STDIN_FILENO)) {
    hostError = ENOTTY;
    return ERROR_ACCESS_DENIED;
  }
  HostFd fd(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    hostError = errno;
    return HostErrorToCode(hostError, HostOp::kOpen);
  }
  if (S_ISDIR(st.st_mode)) {
    hostError = EISDIR;
    return ERROR_ACCESS_DENIED;
  }
  return AddOpened(std::move(fd), st, "/dev/stdin", "(standard input)", phf, nullptr, hostError);
}

USHORT DosOpenStandardInput(PHFILE phf) {
  int hostError = 0;
  const USHORT rc = OpenStandardInputCall(phf, hostError);
  if (rc != NO_ERROR) vexlor::kernel::NoteOpenFailure(hostError, rc);
  return vexlor::kernel::Traced("DosOpenStandardInput", rc, phf);
}

namespace {

// Every read the fast path of DosRead does not serve; kept out of line so
// that the fast path needs no registers saved.
[[gnu::noinline]] USHORT ReadGenerally(OpenFile* file, PVOID pBuffer, USHORT cbRead, PUSHORT pcbActual) {
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (pcbActual == nullptr || (pBuffer == nullptr && cbRead > 0)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (!file->readable) return ERROR_ACCESS_DENIED;
  if (cbRead == 0) return NO_ERROR;
  int error = 0;
  if (file->kind == FileKind::kRegular && file->readAhead.NeedsCheck()) {
    // The block's check for this epoch, shared with the status questions.
    const struct stat* st = nullptr;
    if (EpochStatus(*file, st) != 0) file->readAhead.Drop();
  }
  const ssize_t n = file->kind == FileKind::kRegular
                        ? file->readAhead.Read(file->fd.get(), file->position, pBuffer, cbRead, error)
                        : ReadStream(*file, pBuffer, cbRead, error);
  if (n < 0) return HostErrorToCode(error, HostOp::kRead);
  file->position += static_cast<uint64_t>(n);
  *pcbActual = static_cast<USHORT>(n);
  return NO_ERROR;
}

// Every write the fast path of DosWrite does not serve (out of line, too).
[[gnu::noinline]] USHORT WriteGenerally(OpenFile* file, const void* pBuffer, USHORT cbWrite, PUSHORT pcbActual) {
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (pcbActual == nullptr || (pBuffer == nullptr && cbWrite > 0)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (!file->writable) return ERROR_ACCESS_DENIED;
  if (file->output) {
    const USHORT rc = file->output->Write(static_cast<const BYTE*>(pBuffer), cbWrite);
    if (rc == NO_ERROR) *pcbActual = cbWrite;
    return rc;
  }
  int error = 0;
  const ssize_t n = WriteAll(*file, pBuffer, cbWrite, error);
  if (n < 0) return HostErrorToCode(error, HostOp::kWrite);
  file->readAhead.Drop();
  if (file->kind == FileKind::kRegular) file->position += static_cast<uint64_t>(n);
  *pcbActual = static_cast<USHORT>(n);
  return NO_ERROR;
}

}  // namespace

// The two calls a dump makes for every line (a read the read-ahead block
// holds, a write an output device's buffer takes) are served first, with
// nothing else done; every other call takes the general path, which gives
// the same results for those two.  Only the general path fills a
// read-ahead block, and only for a readable regular file, so a read that a
// block holds needs no other check of the file.
static USHORT ReadCall(HFILE hf, PVOID pBuffer, USHORT cbRead, PUSHORT pcbActual) {
  OpenFile* file = FindFile(hf);
  if (file != nullptr && pBuffer != nullptr && pcbActual != nullptr &&
      file->readAhead.ReadHeld(file->position, pBuffer, cbRead)) {
    file->position += cbRead;
    *pcbActual = cbRead;
    return NO_ERROR;
  }
  return ReadGenerally(file, pBuffer, cbRead, pcbActual);
}

USHORT DosRead(HFILE hf, PVOID pBuffer, USHORT cbRead, PUSHORT pcbActual) {
  return vexlor::kernel::Traced("DosRead", ReadCall(hf, pBuffer, cbRead, pcbActual), hf, pBuffer, cbRead, pcbActual);
}

static USHORT WriteCall(HFILE hf, const void* pBuffer, USHORT cbWrite, PUSHORT pcbActual) {
  OpenFile* file = FindFile(hf);
  if (file != nullptr && pBuffer != nullptr && pcbActual != nullptr && file->writable && file->output &&
      file->output->Buffer(static_cast<const BYTE*>(pBuffer), cbWrite)) {
    *pcbActual = cbWrite;
    return NO_ERROR;
  }
  return WriteGenerally(file, pBuffer, cbWrite, pcbActual);
}

USHORT DosWrite(HFILE hf, const void* pBuffer, USHORT cbWrite, PUSHORT pcbActual) {
  return vexlor::kernel::Traced("DosWrite", WriteCall(hf, pBuffer, cbWrite, pcbActual),
                                hf, pBuffer, cbWrite, pcbActual);
}

namespace {

USHORT MoveTo(OpenFile& file, LONGLONG target, PLONGLONG pllNewPtr) {
  file.readAhead.Seek(static_cast<uint64_t>(target));
  file.position = static_cast<uint64_t>(target);
  if (pllNewPtr != nullptr) *pllNewPtr = target;
  return NO_ERROR;
}

// Every move the fast path of DosChgFilePtrL does not serve (out of line).
[[gnu::noinline]] USHORT MoveGenerally(OpenFile* file, LONGLONG llDistance, USHORT fsMethod, PLONGLONG pllNewPtr) {
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (file->kind != FileKind::kRegular) return ERROR_SEEK_ON_DEVICE;
  LONGLONG base = 0;
  switch (fsMethod) {
    case FILE_BEGIN:
      break;
    case FILE_CURRENT:
      base = static_cast<LONGLONG>(file->position);
      break;
    case FILE_END: {
      const struct stat* st = nullptr;
      if (const int error = EpochStatus(*file, st); error != 0) return HostErrorToCode(error);
      base = static_cast<LONGLONG>(file->size);
      break;
    }
    default:
      return ERROR_INVALID_FUNCTION;
  }
  LONGLONG target = 0;
  if (__builtin_add_overflow(base, llDistance, &target)) return ERROR_SEEK;
  if (target < 0) return ERROR_NEGATIVE_SEEK;
  return MoveTo(*file, target, pllNewPtr);
}

}  // namespace

// A move to a position from the start of a regular file, the one a dump
// makes for every line, is served first.
static USHORT ChgFilePtrLCall(HFILE hf, LONGLONG llDistance, USHORT fsMethod, PLONGLONG pllNewPtr) {
  OpenFile* file = FindFile(hf);
  if (file != nullptr && file->kind == FileKind::kRegular && fsMethod == FILE_BEGIN && llDistance >= 0) {
    return MoveTo(*file, llDistance, pllNewPtr);
  }
  return MoveGenerally(file, llDistance, fsMethod, pllNewPtr);
}

USHORT DosChgFilePtrL(HFILE hf, LONGLONG llDistance, USHORT fsMethod, PLONGLONG pllNewPtr) {
  return vexlor::kernel::Traced("DosChgFilePtrL", ChgFilePtrLCall(hf, llDistance, fsMethod, pllNewPtr),
                                hf, llDistance, fsMethod, pllNewPtr);
}

static USHORT ChgFilePtrCall(HFILE hf, LONG lDistance, USHORT fsMethod, PULONG pulNewPtr) {
  // From the start of the file the 32-bit distance counts as unsigned, so
  // positions between 2 and 4 GiB can be reached; relative moves are signed.
  const LONGLONG distance = fsMethod == FILE_BEGIN ? static_cast<LONGLONG>(static_cast<ULONG>(lDistance))
                                                   : static_cast<LONGLONG>(lDistance);
  LONGLONG position = 0;
  const USHORT rc = DosChgFilePtrL(hf, distance, fsMethod, &position);
  if (rc == NO_ERROR && pulNewPtr != nullptr) *pulNewPtr = static_cast<ULONG>(position);
  return rc;
}

USHORT DosChgFilePtr(HFILE hf, LONG lDistance, USHORT fsMethod, PULONG pulNewPtr) {
  return vexlor::kernel::Traced("DosChgFilePtr", ChgFilePtrCall(hf, lDistance, fsMethod, pulNewPtr),
                                hf, lDistance, fsMethod, pulNewPtr);
}

static USHORT QFileInfoCall(HFILE hf, USHORT usInfoLevel, PVOID pInfoBuf, USHORT cbInfoBuf) {
  using namespace vexlor::kernel;
  OpenFile* file = FindFile(hf);
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (pInfoBuf == nullptr) return ERROR_INVALID_PARAMETER;
  if (usInfoLevel != FIL_STANDARD && usInfoLevel != FIL_STANDARDL) return ERROR_INVALID_LEVEL;
  const size_t need = usInfoLevel == FIL_STANDARD ? sizeof(FILESTATUS) : sizeof(FILESTATUSL);
  if (cbInfoBuf < need) return ERROR_BUFFER_OVERFLOW;
  const struct stat* st = nullptr;
  if (const int error = EpochStatus(*file, st); error != 0) return HostErrorToCode(error);
  // A spooled stream keeps the attributes of what it is (a pipe: system).
  struct stat described = *st;
  if (file->spool) described.st_mode = file->spool->Mode();
  HostFileInfo info = DescribeFile(described, file->name, file->host);
  info.size = file->size;  // a block device's capacity too
  if (usInfoLevel == FIL_STANDARD) {
    // Sizes of 4 GiB and more do not fit: they read as 0xFFFFFFFF.
    FILESTATUS status{};
    FillStatus(status, info);
    status.cbFile = Clamp32(info.size);
    status.cbFileAlloc = Clamp32(info.allocated);
    std::memcpy(pInfoBuf, &status, sizeof status);
  } else {
    FILESTATUSL status{};
    FillStatus(status, info);
    status.cbFile = info.size;
    status.cbFileAlloc = info.allocated;
    std::memcpy(pInfoBuf, &status, sizeof status);
  }
  return NO_ERROR;
}

USHORT DosQFileInfo(HFILE hf, USHORT usInfoLevel, PVOID pInfoBuf, USHORT cbInfoBuf) {
  return vexlor::kernel::Traced("DosQFileInfo", QFileInfoCall(hf, usInfoLevel, pInfoBuf, cbInfoBuf),
                                hf, usInfoLevel, pInfoBuf, cbInfoBuf);
}

static USHORT CloseCall(HFILE hf) {
  OpenFile* file = FindFile(hf);
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  // The handle goes whatever finishing the device says.
  const USHORT rc = file->output ? file->output->Close() : NO_ERROR;
  vexlor::kernel::RemoveFile(hf);
  return rc;
}

USHORT DosClose(HFILE hf) {
  return vexlor::kernel::Traced("DosClose", CloseCall(hf), hf);
}
