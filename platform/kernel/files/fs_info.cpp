// DosQFSInfo: the allocation figures and the volume label of a drive.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/kernel/drives/drives.h"
#include "platform/kernel/files/file_attributes.h"
#include "platform/kernel/files/volume_label.h"
#include "platform/kernel/host_errors.h"
#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

namespace {

constexpr size_t kLabelOffset = 5;

USHORT QueryAllocation(const std::string& root, PBYTE pbInfo, USHORT cbInfo) {
  if (cbInfo < sizeof(FSALLOCATE)) return ERROR_BUFFER_OVERFLOW;
  struct statvfs fs {};
  if (::statvfs(root.c_str(), &fs) != 0) return vexlor::kernel::HostErrorToCode(errno);
  // Report 512-byte sectors, one allocation unit per fragment.
  FSALLOCATE info{};
  info.idFileSystem = static_cast<ULONG>(fs.f_fsid);
  info.cbSector = 512;
  // A fragment of 4096 bytes gives 4096 / 512 = 8 sectors per unit. A fragment smaller than 512
  // would divide to 0, so 1 is the least reported.
  info.cSectorUnit = static_cast<ULONG>(std::max<unsigned long>(fs.f_frsize / 512, 1));
  // Both counts are in fragments, the unit that cSectorUnit describes.
  info.cUnit = vexlor::kernel::Clamp32(fs.f_blocks);
  // f_bavail leaves out the blocks reserved for the superuser, which f_bfree would include.
  info.cUnitAvail = vexlor::kernel::Clamp32(fs.f_bavail);
  // Copied bytewise because a PBYTE promises no alignment for the structure.
  std::memcpy(pbInfo, &info, sizeof info);
  return NO_ERROR;
}

// Bytes 0-3 an identifier of the volume, byte 4 the label's length, the
// label from byte 5, NUL-terminated and cut to the buffer.
USHORT QueryLabel(const std::string& root, const std::string& labels, PBYTE pbInfo, USHORT cbInfo) {
  // Six bytes hold the identifier, the length and the NUL of an empty label. The check also keeps
  // the subtraction in the length below from wrapping.
  if (cbInfo < kLabelOffset + 1) return ERROR_BUFFER_OVERFLOW;
  const auto label = vexlor::kernel::VolumeLabelOf(root, labels);
  if (!label) return ERROR_NO_VOLUME_LABEL;
  struct stat st {};
  ::stat(root.c_str(), &st);
  const ULONG serial = static_cast<ULONG>(st.st_dev);
  // A 17-byte buffer leaves 17 - 5 - 1 = 11 bytes for the label. The 255 is the most that the
  // length byte can express.
  const size_t length = std::min<size_t>({label->size(), cbInfo - kLabelOffset - 1, 255});
  std::memcpy(pbInfo, &serial, sizeof serial);
  pbInfo[4] = static_cast<BYTE>(length);
  std::memcpy(pbInfo + kLabelOffset, label->data(), length);
  pbInfo[kLabelOffset + length] = 0;
  return NO_ERROR;
}

}  // namespace

static USHORT QFSInfoCall(USHORT usDriveNumber, USHORT usInfoLevel, PBYTE pbInfo, USHORT cbInfo) {
  using namespace vexlor::kernel;
  if (pbInfo == nullptr) return ERROR_INVALID_PARAMETER;
  const DriveState& state = Drives();
  // The number is unsigned, so only the upper bound needs a test.
  if (usDriveNumber > kDriveCount) return ERROR_INVALID_DRIVE;
  // Callers count drives from 1 and use 0 for the current one, while the map counts from 0: drive
  // 3 is index 2.
  const int drive = usDriveNumber == 0 ? state.current : usDriveNumber - 1;
  // The drive is checked before its root is used and before the level, so a bad drive with a bad
  // level reports the drive.
  if (const USHORT rc = CheckDrive(state, drive); rc != NO_ERROR) return rc;
  const std::string& root = state.map.Root(drive);
  switch (usInfoLevel) {
    case FSIL_ALLOC:
      return QueryAllocation(root, pbInfo, cbInfo);
    case FSIL_VOLSER:
      return QueryLabel(root, state.labelDirectory, pbInfo, cbInfo);
    default:
      return ERROR_INVALID_LEVEL;
  }
}

USHORT DosQFSInfo(USHORT usDriveNumber, USHORT usInfoLevel, PBYTE pbInfo, USHORT cbInfo) {
  return vexlor::kernel::Traced("DosQFSInfo", QFSInfoCall(usDriveNumber, usInfoLevel, pbInfo, cbInfo),
                                usDriveNumber, usInfoLevel, pbInfo, cbInfo);
}
