#include "files/open_file_lists.h"

#include <cstring>

#include "files/current_place.h"
#include "files/list_routines.h"
#include "files/place_label.h"
#include "pm/dos.h"
#include "pm/win.h"
#include "resources/iddef.h"

char dirListBase[kPlaceTextSize];
char fileListBase[kPlaceTextSize];

namespace {

constexpr USHORT kDriveCount = 26;
constexpr USHORT kDirSearch = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;
constexpr USHORT kFileSearch = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM;
constexpr USHORT kVolumeTextSize = 14;

// A list refilled with its drawing off, redrawn once when the guard ends.
class QuietRefill {
 public:
  explicit QuietRefill(HWND list) : list_(list) {
    WinEnableWindowUpdate(list_, FALSE);
    WinSendMsg(list_, LM_DELETEALL, nullptr, nullptr);
  }
  ~QuietRefill() {
    WinShowWindow(list_, TRUE);
    WinEnableWindowUpdate(list_, TRUE);
  }
  QuietRefill(const QuietRefill&) = delete;
  QuietRefill& operator=(const QuietRefill&) = delete;

 private:
  HWND list_;
};

// Calls take(entry) for each entry of the current directory that the
// attributes let through, one entry per search call, until take returns
// false.  The whole host name arrives: the search buffer has room for every
// name the host allows.
template <typename Take>
void SearchCurrentDirectory(USHORT attributes, Take take) {
  HDIR search = HDIR_SYSTEM;
  USHORT count = 1;
  FILEFINDBUF entry{};
  USHORT rc = DosFindFirst("*.*", &search, attributes, &entry, sizeof(entry), &count, 0);
  while (count != 0 && rc == NO_ERROR && take(entry)) rc = DosFindNext(search, &entry, sizeof(entry), &count);
  DosFindClose(search);
}

// Inserts a listed name; when the list is full, its last line says so
// instead, and false ends the search.
bool InsertListed(HWND dialog, USHORT id, const char* name) {
  if (ListInsertSorted(dialog, id, name) != static_cast<SHORT>(LIT_MEMERROR)) return true;
  const auto last = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, LM_QUERYITEMCOUNT, nullptr, nullptr)) - 1);
  WinSendDlgItemMsg(dialog, id, LM_SETITEMTEXT, MPFROMSHORT(static_cast<USHORT>(last)), const_cast<char*>(kListCutNote));
  return false;
}

// "C:\" names a root; "C:\DIR" does not.
bool IsRootText(const char* place) { return place[2] == '\\' && place[3] == '\0'; }

}  // namespace

void FillDriveList(HWND dialog) {
  const HWND list = WinWindowFromID(dialog, ID_OPEN_DRIVES);
  QuietRefill refill(list);
  USHORT drive = 0;
  ULONG map = 0;
  DosQCurDisk(&drive, &map);
  for (USHORT n = 1; n <= kDriveCount; ++n) {
    if ((map & (ULONG{1} << (n - 1))) == 0) continue;
    const char text[3] = {static_cast<char>(n + 64), ':', '\0'};
    ListInsertSorted(dialog, ID_OPEN_DRIVES, text);
  }
}

void FillDirList(HWND dialog) {
  const HWND list = WinWindowFromID(dialog, ID_OPEN_DIRS);
  if (!QueryCurDirText(dirListBase, kPlaceTextSize)) {
    WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
    return;
  }
  QuietRefill refill(list);
  bool anything = false;
  SearchCurrentDirectory(kDirSearch, [&](const FILEFINDBUF& entry) {
    anything = true;
    if ((entry.attrFile & FILE_DIRECTORY) == 0 || std::strcmp(entry.achName, ".") == 0) return true;
    return InsertListed(dialog, ID_OPEN_DIRS, entry.achName);
  });
  // A directory below the root that cannot be listed (gone since, or
  // unreadable) still offers the way out.
  if (!anything && !IsRootText(dirListBase)) ListInsertSorted(dialog, ID_OPEN_DIRS, "..");
}

void FillFileList(HWND dialog) {
  if (!QueryCurDirText(fileListBase, kPlaceTextSize)) return;
  QuietRefill refill(WinWindowFromID(dialog, ID_OPEN_FILES));
  SearchCurrentDirectory(kFileSearch,
                         [&](const FILEFINDBUF& entry) { return InsertListed(dialog, ID_OPEN_FILES, entry.achName); });
}

void ShowCurrentPlace(HWND dialog) {
  char volume[kVolumeTextSize];
  QueryVolumeText(volume, sizeof(volume));
  WinSetWindowText(WinWindowFromID(dialog, ID_OPEN_VOLUME), volume);
  char directory[kPlaceTextSize];
  QueryCurDirText(directory, sizeof(directory));
  const HWND label = WinWindowFromID(dialog, ID_OPEN_CURDIR);
  WinSetWindowText(label, FitPlaceText(label, directory).c_str());
}
