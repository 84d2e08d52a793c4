/*
 * Asks the system for the current drive on each call and builds a text about it, keeping nothing
 * between calls. A failed query yields FALSE and a shorter or substitute text in place of the real
 * one. Hard-error pop-ups are off only while a guard object lives.
 */
#include "files/current_place.h"

#include "files/strings.h"
#include "pm/dos.h"

namespace {

constexpr int kDriveLetterBase = 64;  // drive 1 is "A"
// Leaves 19 - 5 = 14 bytes for the label, its NUL included.
constexpr USHORT kVolserBytes = 19;
constexpr int kLabelAt = 5;  // after the serial number and the label's length byte

// Keeps hard-error pop-ups off for the lifetime of the guard.
class HardErrorsOff {
 public:
  HardErrorsOff() { DosError(HARDERROR_DISABLE); }
  ~HardErrorsOff() { DosError(HARDERROR_ENABLE); }
  HardErrorsOff(const HardErrorsOff&) = delete;
  HardErrorsOff& operator=(const HardErrorsOff&) = delete;
};

USHORT CurrentDrive() {
  USHORT drive = 0;
  ULONG logicalDrives = 0;
  DosQCurDisk(&drive, &logicalDrives);
  return drive;
}

}  // namespace

BOOL QueryCurDirText(char* buf, USHORT size) {
  buf[0] = static_cast<char>(CurrentDrive() + kDriveLetterBase);
  buf[1] = ':';
  HardErrorsOff quiet;
  buf[2] = '\\';
  // DosQCurDir returns the path without drive or leading backslash, so it goes in behind the three
  // characters written here.
  USHORT length = static_cast<USHORT>(size - 3);
  const USHORT rc = DosQCurDir(0, reinterpret_cast<PBYTE>(buf + 3), &length);
  if (rc != NO_ERROR) buf[2] = '\0';
  return rc == NO_ERROR ? TRUE : FALSE;
}

BOOL QueryVolumeText(char* buf, USHORT size) {
  BYTE info[kVolserBytes] = {};
  USHORT rc;
  {
    HardErrorsOff quiet;
    rc = DosQFSInfo(CurrentDrive(), FSIL_VOLSER, info, kVolserBytes);
  }
  info[kVolserBytes - 1] = 0;  // a label never runs past the buffer
  const char* text = rc == NO_ERROR                ? reinterpret_cast<const char*>(info + kLabelAt)
                     : rc == ERROR_NO_VOLUME_LABEL ? "(none)"
                                                   : "(unknown)";
  if (size == 0) return FALSE;
  // With size 14, a 13-character text still fits whole with its NUL.
  if (StrLength(text) < size) {
    StrCopy(buf, text);
  } else {
    MemCopy(text, buf, size);
    buf[size - 1] = '\0';
  }
  return rc == NO_ERROR ? TRUE : FALSE;
}
