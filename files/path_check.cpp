/*
 * Trims the name in place, then judges it by its spelling and last by the attributes DosQFileMode
 * reports.
 */
#include "files/path_check.h"

#include "files/strings.h"
#include "pm/dos.h"

namespace {

// "c:..." becomes "C:..."; nothing else changes case.
void UpperDriveLetter(char* name) {
  if (name[0] >= 'a' && name[0] <= 'z' && name[1] == ':') name[0] = static_cast<char>(name[0] - 0x20);
}

}  // namespace

SHORT CheckPathName(char* name) {
  StrTrimLeft(name, " ");
  StrTrimRight(name, " ");
  UpperDriveLetter(name);
  const USHORT length = StrLength(name);
  if (length == 0) return kPathEmpty;
  const char last = name[length - 1];
  // Settled by spelling alone, before the query: "C:" gives -4 whether or not the drive can be
  // read.
  if (last == '\\' || last == '/' || last == ':') return kPathDirectory;
  USHORT attributes = 0;
  const USHORT rc = DosQFileMode(name, &attributes, 0);
  if (rc != NO_ERROR) return static_cast<SHORT>(rc);
  if (attributes & FILE_DIRECTORY) return kPathDirectory;
  if (attributes & (FILE_HIDDEN | FILE_SYSTEM)) return kPathHiddenOrSystem;
  return kPathOk;
}
