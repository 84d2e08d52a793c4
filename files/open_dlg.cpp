#include "files/open_dlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "files/current_place.h"
#include "files/list_routines.h"
#include "files/listed_name.h"
#include "files/open_dump_file.h"
#include "files/open_file_lists.h"
#include "files/strings.h"
#include "help/help_window.h"
#include "pm/dos.h"
#include "resources/iddef.h"

namespace {

// What the user may type into the file name field.
constexpr USHORT kTypedNameLimit = 80;
// Room for a list item: every name the host allows and its NUL.
constexpr USHORT kItemSize = 256;

// A name put into the file name field from the Files list fits it whole,
// with room for one more typed character; typing alone stops at 80.
void SetNameField(HWND dialog, const char* text) {
  const USHORT needed = static_cast<USHORT>(std::min<unsigned>(StrLength(text) + 1u, kItemSize));
  const USHORT limit = std::max(kTypedNameLimit, needed);
  WinSendDlgItemMsg(dialog, ID_OPEN_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(limit), nullptr);
  WinSetDlgItemText(dialog, ID_OPEN_NAME, text);
}

void SelectDriveOf(const char* placeText) {
  DosSelectDisk(static_cast<USHORT>(static_cast<unsigned char>(placeText[0]) - 64));
}

// A name that does not open leaves the file shown as it was; the dialog
// stays for another try.
void Open(HWND dialog, char* name) {
  if (OpenDumpFile(dialog, name)) WinDismissDlg(dialog, TRUE);
}

void OnInitDlg(HWND dialog) {
  FillDriveList(dialog);
  FillDirList(dialog);
  FillFileList(dialog);
  ShowCurrentPlace(dialog);
  WinSendDlgItemMsg(dialog, ID_OPEN_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(kTypedNameLimit), nullptr);
}

void RefillFromCurrentPlace(HWND dialog) {
  FillDirList(dialog);
  FillFileList(dialog);
  ShowCurrentPlace(dialog);
}

void OnDriveSelected(HWND dialog) {
  char item[kItemSize];
  if (!QuerySelectedText(dialog, ID_OPEN_DRIVES, item, sizeof(item))) return;
  SelectDriveOf(item);
  ShowCurrentPlace(dialog);
  SetNameField(dialog, "");
}

// Always from the listed directory, so a second choice moves sideways.
void OnDirectorySelected(HWND dialog) {
  char item[kItemSize];
  if (!QuerySelectedText(dialog, ID_OPEN_DIRS, item, sizeof(item))) return;
  ReturnToListedPlace(dirListBase);
  EnterListedDirectory(item);
  ShowCurrentPlace(dialog);
  SetNameField(dialog, "");
}

// Back to the listed directory, so the name is relative to it.
void OnFileSelected(HWND dialog) {
  char item[kItemSize];
  if (!QuerySelectedText(dialog, ID_OPEN_FILES, item, sizeof(item))) return;
  ReturnToListedPlace(fileListBase);
  ShowCurrentPlace(dialog);
  SetNameField(dialog, item);
}

void OnFileEntered(HWND dialog) {
  char item[kItemSize];
  if (!QuerySelectedText(dialog, ID_OPEN_FILES, item, sizeof(item))) return;
  std::string name = VerbatimName(item);
  Open(dialog, name.data());
}

void OnControl(HWND dialog, USHORT id, USHORT code) {
  const bool drives = id == ID_OPEN_DRIVES, dirs = id == ID_OPEN_DIRS, files = id == ID_OPEN_FILES;
  if (!drives && !dirs && !files) return;
  switch (code) {
    case LN_SELECT:
      if (drives) OnDriveSelected(dialog);
      if (dirs) OnDirectorySelected(dialog);
      if (files) OnFileSelected(dialog);
      break;
    case LN_ENTER:
      if (files) {
        OnFileEntered(dialog);
      } else {
        RefillFromCurrentPlace(dialog);
      }
      break;
    case LN_KILLFOCUS:
      ListDeselectAll(dialog, id);
      break;
    default:
      break;
  }
}

// The name field's whole text, however long the field lets it grow: what
// the field shows is what is opened.
std::string NameFieldText(HWND dialog) {
  const HWND field = WinWindowFromID(dialog, ID_OPEN_NAME);
  std::string text(static_cast<size_t>(std::max<SHORT>(WinQueryWindowTextLength(field), 0)) + 1, '\0');
  const SHORT length = WinQueryWindowText(field, static_cast<SHORT>(text.size()), text.data());
  text.resize(static_cast<size_t>(std::max<SHORT>(length, 0)));
  return text;
}

bool ListHoldsItem(HWND dialog, USHORT list, const std::string& text) {
  const SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dialog, list, LM_QUERYITEMCOUNT, nullptr, nullptr));
  for (SHORT i = 0; i < count; ++i) {
    char item[kItemSize] = {};
    WinSendDlgItemMsg(dialog, list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), kItemSize), item);
    if (text == item) return true;
  }
  return false;
}

// A name holding "\" or ":" that the Files list shows, while the dialog
// stands in the listed directory (as after choosing it there), is that
// listed file, not a path.
bool IsListedFileName(HWND dialog, const std::string& name) {
  if (name.find_first_of("\\:") == std::string::npos) return false;
  char place[kPlaceTextSize];
  if (!QueryCurDirText(place, sizeof(place)) || StrLength(place) != StrLength(fileListBase) ||
      std::memcmp(place, fileListBase, StrLength(place)) != 0)
    return false;
  return ListHoldsItem(dialog, ID_OPEN_FILES, name);
}

// The name OK takes: verbatim for a name of the Files list.
std::string ChosenName(HWND dialog) {
  std::string name = NameFieldText(dialog);
  if (IsListedFileName(dialog, name)) name = VerbatimName(name.c_str());
  return name;
}

void OnOpenButton(HWND dialog) {
  std::string name = ChosenName(dialog);
  Open(dialog, name.data());
}

void OnPickButton(HWND dialog) {
  const std::string name = ChosenName(dialog);
  if (name.empty()) return;
  SetNameField(dialog, name.c_str());
  WinDismissDlg(dialog, TRUE);
}

// The dialog's messages; `pick` for the mode that picks a file.
MRESULT DialogMessage(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, bool pick) {
  switch (msg) {
    case WM_INITDLG:
      OnInitDlg(hwnd);
      if (pick && mp2 != nullptr) WinSetWindowText(hwnd, static_cast<const char*>(mp2));
      return MRFROMSHORT(FALSE);
    case WM_CONTROL:
      OnControl(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return nullptr;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) pick ? OnPickButton(hwnd) : OnOpenButton(hwnd);
      if (SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, FALSE);
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_OPEN);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

MRESULT OPEN_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return DialogMessage(hwnd, msg, mp1, mp2, false); }

MRESULT PICK_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return DialogMessage(hwnd, msg, mp1, mp2, true); }
