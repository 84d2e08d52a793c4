// The program's own data files under $XDG_DATA_HOME/vexlor/: read, edited
// and replaced under the same advisory lock and atomic replacement as the
// profile (profile_file.h).
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/kernel/host_errors.h"
#include "platform/kernel/profile/profile_file.h"
#include "pm/dos.h"
#include "pm/host.h"

using namespace vexlor::kernel;

namespace {

constexpr uint64_t kMaxDataFileSize = 16u << 20;

std::filesystem::path DataFile(PCSZ name) { return XdgDirectory("XDG_DATA_HOME", ".local/share") / "vexlor" / name; }

// A name of one component: no directory, no "." or "..".
bool PlainName(PCSZ name) {
  if (name == nullptr || name[0] == '\0') return false;
  const std::string n = name;
  return n != "." && n != ".." && n.find('/') == std::string::npos;
}

// The file's text: empty when it is missing, refused (not a regular file,
// too large) or cannot be read.
std::string ReadText(const std::filesystem::path& file) {
  const ProfileFileText read = ReadProfileFile(file);
  if (read.state != ProfileFileState::kRead || read.text.size() > kMaxDataFileSize) return {};
  return read.text;
}

}  // namespace

VOID DosSetDataFileText(PVOID pReplaced, const CHAR* pText, ULONG cbText) {
  if (pReplaced == nullptr) return;
  static_cast<std::string*>(pReplaced)->assign(pText != nullptr ? pText : "", pText != nullptr ? cbText : 0);
}

USHORT DosEditDataFile(PCSZ pszName, PFNDATAEDIT edit, PVOID pUser) {
  if (!PlainName(pszName) || edit == nullptr) return ERROR_INVALID_PARAMETER;
  const std::filesystem::path file = DataFile(pszName);
  // Only a change makes the directories: a look at a missing file leaves
  // no trace.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    std::string ignored;
    if (!edit(pUser, "", 0, &ignored)) return NO_ERROR;
  }
  if (!CreateProfileDirectories(file.parent_path())) return HostErrorToCode(errno);
  const ProfileLock lock(file);
  if (!lock.locked()) return HostErrorToCode(errno);
  const std::string text = ReadText(file);
  std::string replaced;
  if (!edit(pUser, text.data(), static_cast<ULONG>(text.size()), &replaced)) return NO_ERROR;
  if (!ReplaceProfileFile(ProfileWriteTarget(file), replaced)) return HostErrorToCode(errno);
  return NO_ERROR;
}

USHORT DosSetAsideDataFile(PCSZ pszName) {
  if (!PlainName(pszName)) return ERROR_INVALID_PARAMETER;
  const std::filesystem::path file = DataFile(pszName);
  const ProfileLock lock(file);
  std::filesystem::path aside = file;
  aside += ".damaged";
  if (std::rename(file.c_str(), aside.c_str()) != 0) return HostErrorToCode(errno);
  return NO_ERROR;
}
