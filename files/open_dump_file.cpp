#include "files/open_dump_file.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "engine/dump_layout.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "files/open_read_only.h"
#include "files/path_check.h"
#include "files/strings.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "pm/win.h"
#include "support/block_heap.h"
#include "support/shell_handles.h"

namespace {

constexpr char kUnableToOpen[] = "Unable to open file";

// The work area holds the drive letter, ":", "\" and a directory path as
// long as the host allows.
constexpr USHORT kDirectoryRoom = PATH_MAX;
constexpr USHORT kWorkAreaSize = 3 + kDirectoryRoom;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The last "\" or "/" of s, or nullptr.
char* LastSeparator(char* s) {
  char* back = StrFindLastChar(s, '\\');
  char* slash = StrFindLastChar(s, '/');
  if (back == nullptr) return slash;
  if (slash == nullptr) return back;
  return back > slash ? back : slash;
}

char* CopyToBlock(const char* first, const char* second) {
  const unsigned size = unsigned{StrLength(first)} + StrLength(second) + 1;
  if (size > kMaxBlockSize) return nullptr;
  char* block = static_cast<char*>(MemAlloc(static_cast<USHORT>(size)));
  StrCopy(StrCopy(block, first), second);
  return block;
}

uint64_t FileSize(HFILE file) {
  FILESTATUSL status{};
  if (DosQFileInfo(file, FIL_STANDARDL, &status, sizeof(status)) != NO_ERROR) return 0;
  return status.cbFile;
}

// The view at the top-left of the new dump.
void ResetView(uint64_t size) {
  viewState.fileSize = size;
  viewState.lineCount = (size + 15) >> 4;
  viewState.layout = LayoutForFileSize(size);
  viewState.viewRect.yTop = 0;
  viewState.viewRect.xLeft = 0;
  viewState.viewRect.yBottom = -viewState.areaHeight;
  viewState.viewRect.xRight =
      std::min<int64_t>(viewState.clientWidth, int64_t{viewState.layout.lineCells} * viewState.charWidth);
  viewState.topLine = 0;
  viewState.vertPos = 0;
  viewState.horzPos = 0;
}

void SetTitle(const char* pathName) {
  char* title = CopyToBlock(kTitlePrefix, pathName);
  if (title == nullptr) return;
  WinSetWindowText(shell.hwndFrame, title);
  MemFree(title, 0);
}

// Only a letter followed by ":" is a drive.
bool HasDrive(const char* name) {
  const char c = name[0];
  return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && name[1] == ':';
}

bool HasBlanksAround(const char* name) {
  const USHORT length = StrLength(name);
  return length > 0 && (name[0] == ' ' || name[length - 1] == ' ');
}

// The current drive's work area: its letter, ":" and "\".
void StartWorkArea(char* work) {
  USHORT drive = 0;
  ULONG drives = 0;
  DosQCurDisk(&drive, &drives);
  work[0] = static_cast<char>(drive + 64);
  work[1] = ':';
  work[2] = '\\';
  work[3] = '\0';
}

// bare in the root of the current drive.
char* InCurrentRoot(const char* bare) {
  char work[kWorkAreaSize];
  StartWorkArea(work);
  return CopyToBlock(work, bare);
}

// bare in the current directory of the current drive.
char* InCurrentDirectory(const char* bare) {
  char work[kWorkAreaSize];
  StartWorkArea(work);
  const USHORT drive = static_cast<USHORT>(work[0] - 64);
  USHORT room = kDirectoryRoom;
  if (DosQCurDir(drive, reinterpret_cast<PBYTE>(work + 3), &room) != NO_ERROR) return nullptr;
  USHORT length = StrLength(work);
  if (!IsSeparator(work[length - 1])) {
    if (length + 1 >= kWorkAreaSize) return nullptr;
    work[length++] = '\\';
    work[length] = '\0';
  }
  return CopyToBlock(work, bare);
}

// The full path name of name as it stands, made current on the way.  A name
// that begins with "/" is a host path: changing into its directory makes
// the drive that holds it current.
char* BuildFullPathName(char* name) {
  char* rest = name;
  if (HasDrive(name)) {
    DosSelectDisk(static_cast<USHORT>(static_cast<unsigned char>(name[0] & ~0x20) - 64));
    rest = name + 2;
  }

  const char* bare = rest;
  bool atRoot = false;
  char* separator = LastSeparator(rest);
  if (separator == rest) {
    DosChDir(*rest == '/' ? "/" : "\\", 0);
    atRoot = true;
  } else if (separator != nullptr) {
    const char kept = *separator;
    *separator = '\0';
    DosChDir(rest, 0);
    *separator = kept;
    bare = separator + 1;
  }

  if (atRoot) return InCurrentRoot(rest + 1);
  return InCurrentDirectory(bare);
}

// A name in the verbatim form is a name of the current directory as it
// stands, whatever it holds.
bool IsVerbatim(const char* name) {
  return std::string_view(name).starts_with(kVerbatimNamePrefix);
}

// The full path name of a name in the verbatim form: a name of the current
// directory, or a host path ("/...", split at "/" alone), whose directory
// becomes current with its drive.
char* VerbatimFullPathName(const char* name) {
  const std::string_view rest = name + StrLength(kVerbatimNamePrefix);
  if (!rest.starts_with('/')) return InCurrentDirectory(rest.data());
  const size_t slash = rest.rfind('/');
  const std::string directory = kVerbatimNamePrefix + std::string(rest.substr(0, slash == 0 ? 1 : slash));
  if (DosChDir(directory.c_str(), 0) != NO_ERROR) return nullptr;
  return InCurrentDirectory(rest.data() + slash + 1);
}

// "Unable to open file", the name the user gave and why the host refused
// it, each on a line of its own.
void ShowUnableToOpen(HWND owner, const char* shownName) {
  std::string text = kUnableToOpen;
  if (shownName != nullptr) text += std::string("\n") + shownName;
  char reason[256];
  if (shownName != nullptr && DosQueryOpenFailure(reason, sizeof reason)) text += std::string("\n") + reason;
  WinMessageBox(HWND_DESKTOP, owner, text.c_str(), nullptr, 0, MB_OK);
}

// Only the file that opened replaces the one shown.
void ShowFile(HFILE file) {
  CloseDumpFile();
  viewState.fileHandle = file;
  // The view shows the file as it is now, also while nothing is pressed.
  WinWatchFile(shell.hwndClient, file);
  ResetView(FileSize(file));
}

}  // namespace

char* MakeFullPathName(char* name) {
  const SHORT check = CheckPathName(name);
  // A hidden or system file that opened is shown like any other.
  if (check != kPathOk && check != kPathHiddenOrSystem) return nullptr;
  return BuildFullPathName(name);
}

void CloseDumpFile() {
  if (!IsFileOpen()) return;
  WinWatchFile(shell.hwndClient, kNoFile);
  DosClose(viewState.fileHandle);
  viewState.fileHandle = kNoFile;
}

BOOL OpenDumpFile(HWND owner, char* name, const char* shownName) {
  HFILE file = kNoFile;
  if (OpenReadOnly(name, &file) != NO_ERROR) {
    ShowUnableToOpen(owner, shownName);
    return FALSE;
  }
  ShowFile(file);

  SetTitle(ShownNameOf(name).c_str());
  return TRUE;
}

std::string ShownNameOf(char* name) {
  // The host keeps blanks around a name, so a name with blanks around it
  // opened the file named with them: the title names that file, not the
  // one the trimmed name would give.  A name whose full path cannot be
  // built is shown as it was given.
  const bool verbatim = IsVerbatim(name);
  char* full = verbatim                  ? VerbatimFullPathName(name)
               : HasBlanksAround(name) ? BuildFullPathName(name)
                                       : MakeFullPathName(name);
  std::string shown = full != nullptr ? full : verbatim ? name + StrLength(kVerbatimNamePrefix) : name;
  MemFree(full, 0);
  return shown;
}

BOOL OpenStandardInput(HWND owner) {
  HFILE file = kNoFile;
  if (DosOpenStandardInput(&file) != NO_ERROR) {
    ShowUnableToOpen(owner, kStandardInputTitle);
    return FALSE;
  }
  ShowFile(file);
  SetTitle(kStandardInputTitle);
  return TRUE;
}
