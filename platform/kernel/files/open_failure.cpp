/*
 * Keeps one text for the whole process: the reason for the last open failure noted.
 * NoteOpenFailure replaces it, taking the host's words when there is an errno and a phrase chosen
 * by result code otherwise. DosQueryOpenFailure copies it out and leaves it in place, so asking
 * twice gives the same answer.
 */
#include "platform/kernel/files/open_failure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "pm/dos.h"
#include "pm/host.h"

namespace vexlor::kernel {

namespace {

std::string& LastOpenFailure() {
  static std::string text;
  return text;
}

// Why an open failed before the host was asked, said as the host says its
// reasons.
const char* ReasonOfCode(USHORT code) {
  switch (code) {
    case ERROR_INVALID_DRIVE: return "No such drive";
    case ERROR_NOT_READY: return "The drive is not ready";
    case ERROR_PATH_NOT_FOUND: return "No drive holds this path";
    case ERROR_INVALID_NAME: return "Invalid file name";
    case ERROR_FILENAME_EXCED_RANGE: return std::strerror(ENAMETOOLONG);
    case ERROR_TOO_MANY_OPEN_FILES: return std::strerror(EMFILE);
    case ERROR_ACCESS_DENIED: return std::strerror(EACCES);
    default: return std::strerror(EINVAL);
  }
}

}  // namespace

void NoteOpenFailure(int hostError, USHORT code) {
  // Only standard input is refused for being a terminal.
  if (hostError == ENOTTY) LastOpenFailure() = "Standard input is a terminal: name a file, or pipe the bytes in";
  else LastOpenFailure() = hostError != 0 ? std::strerror(hostError) : ReasonOfCode(code);
}

}  // namespace vexlor::kernel

BOOL DosQueryOpenFailure(PSZ text, USHORT length) {
  const std::string& failure = vexlor::kernel::LastOpenFailure();
  if (failure.empty() || text == nullptr || length == 0) return FALSE;
  // The length counts the terminator: with 8, at most 7 bytes of text are copied and the zero
  // lands at index 7. A cut text still returns TRUE.
  const size_t n = std::min<size_t>(failure.size(), length - 1u);
  std::memcpy(text, failure.data(), n);
  text[n] = '\0';
  return TRUE;
}
