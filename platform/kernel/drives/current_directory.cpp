// The current drive and the current directory of each drive:
// DosQCurDisk, DosSelectDisk, DosQCurDir and DosChDir.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/kernel/drives/host_path.h"
#include "platform/kernel/host_errors.h"
#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

using vexlor::kernel::DriveState;
using vexlor::kernel::Drives;

namespace {

// Drive number 0 is the current drive, 1 is A: and so on.
int DriveIndexOfNumber(const DriveState& state, USHORT number) {
  return number == 0 ? state.current : number - 1;
}

std::string DirectoryText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += '\\';
    text += name;
  }
  return text;
}

}  // namespace

static USHORT QCurDiskCall(PUSHORT pusDriveNumber, PULONG pulLogicalDrives) {
  const DriveState& state = Drives();
  if (pusDriveNumber != nullptr) *pusDriveNumber = static_cast<USHORT>(state.current + 1);
  if (pulLogicalDrives != nullptr) *pulLogicalDrives = state.map.LogicalDrives();
  return NO_ERROR;
}

USHORT DosQCurDisk(PUSHORT pusDriveNumber, PULONG pulLogicalDrives) {
  return vexlor::kernel::Traced("DosQCurDisk", QCurDiskCall(pusDriveNumber, pulLogicalDrives),
                                pusDriveNumber, pulLogicalDrives);
}

static USHORT SelectDiskCall(USHORT usDriveNumber) {
  DriveState& state = Drives();
  const int drive = usDriveNumber - 1;
  // A drive that is not ready can still be selected, as an empty floppy
  // drive could; the calls that touch it then report ERROR_NOT_READY.
  if (usDriveNumber == 0 || !state.map.IsMapped(drive)) return ERROR_INVALID_DRIVE;
  state.current = drive;
  return NO_ERROR;
}

USHORT DosSelectDisk(USHORT usDriveNumber) {
  return vexlor::kernel::Traced("DosSelectDisk", SelectDiskCall(usDriveNumber), usDriveNumber);
}

static USHORT QCurDirCall(USHORT usDriveNumber, PBYTE pszPathBuf, PUSHORT pcbPathBuf) {
  const DriveState& state = Drives();
  if (pcbPathBuf == nullptr) return ERROR_INVALID_PARAMETER;
  const int drive = DriveIndexOfNumber(state, usDriveNumber);
  if (usDriveNumber > vexlor::kernel::kDriveCount) return ERROR_INVALID_DRIVE;
  if (const USHORT rc = vexlor::kernel::CheckDrive(state, drive); rc != NO_ERROR) return rc;
  const std::string text = DirectoryText(state.directories[drive]);
  if (text.size() + 1 > *pcbPathBuf || pszPathBuf == nullptr) {
    *pcbPathBuf = static_cast<USHORT>(std::min<size_t>(text.size() + 1, 0xFFFF));
    return ERROR_BUFFER_OVERFLOW;
  }
  std::memcpy(pszPathBuf, text.c_str(), text.size() + 1);
  return NO_ERROR;
}

USHORT DosQCurDir(USHORT usDriveNumber, PBYTE pszPathBuf, PUSHORT pcbPathBuf) {
  return vexlor::kernel::Traced("DosQCurDir", QCurDirCall(usDriveNumber, pszPathBuf, pcbPathBuf),
                                usDriveNumber, pszPathBuf, pcbPathBuf);
}

static USHORT ChDirCall(PCSZ pszDirPath, ULONG /*ulReserved*/) {
  if (pszDirPath == nullptr) return ERROR_INVALID_PARAMETER;
  DriveState& state = Drives();
  vexlor::kernel::ResolvedPath path;
  if (const USHORT rc = vexlor::kernel::ResolvePath(state, pszDirPath, path); rc != NO_ERROR) return rc;
  struct stat st {};
  if (::stat(path.host.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return ERROR_PATH_NOT_FOUND;
    return vexlor::kernel::HostErrorToCode(error);
  }
  if (!S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
  if (::access(path.host.c_str(), X_OK) != 0) return ERROR_ACCESS_DENIED;
  state.directories[path.drive] = path.names;
  // A host path names a place, not a directory of the current drive: the
  // drive that holds it becomes current too.
  if (path.hostPath) state.current = path.drive;
  return NO_ERROR;
}

USHORT DosChDir(PCSZ pszDirPath, ULONG ulReserved) {
  return vexlor::kernel::Traced("DosChDir", ChDirCall(pszDirPath, ulReserved), pszDirPath, ulReserved);
}
