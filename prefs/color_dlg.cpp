#include "prefs/color_dlg.h"

#include <iterator>

#include "help/help_window.h"
#include "prefs/color_table.h"
#include "resources/iddef.h"

ColorPrefs savedPrefs{};
USHORT currentElement = kElementBackground;

namespace {

// One element: its radio button, its field in the record, its name field.
struct Element {
  USHORT button;
  LONG ColorPrefs::*field;
  USHORT nameField;
};

constexpr Element kElements[] = {
    {ID_PREF_BACKGROUND, &ColorPrefs::background, ID_PREF_BACKGROUND_NAME},
    {ID_PREF_PRINTABLE, &ColorPrefs::printable, ID_PREF_PRINTABLE_NAME},
    {ID_PREF_NONPRINTABLE, &ColorPrefs::nonPrintable, ID_PREF_NONPRINTABLE_NAME},
    {ID_PREF_ADDRESSES, &ColorPrefs::addresses, ID_PREF_ADDRESSES_NAME},
};

// The table position a field holds: its lower 16 bits.
SHORT Position(LONG value) { return static_cast<SHORT>(value & 0xFFFF); }

bool InTable(SHORT position) { return position >= 0 && position < kColorCount; }

void ShowName(HWND dialog, const Element& e) {
  const SHORT position = Position(colorPrefs.*e.field);
  WinSetDlgItemText(dialog, e.nameField, InTable(position) ? ColorTable[position].name : "");
}

void SelectColorOf(HWND dialog, const Element& e) {
  WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(Position(colorPrefs.*e.field))),
                    MPFROMSHORT(TRUE));
}

// The template leaves the list out of the Tab order; Tab reaches it like
// the dialog's other controls.
void TakeTabStop(HWND control) {
  WinSetWindowULong(control, QWL_STYLE, WinQueryWindowULong(control, QWL_STYLE) | WS_TABSTOP);
}

void OnInitDlg(HWND dialog) {
  savedPrefs = colorPrefs;
  WinSendDlgItemMsg(dialog, ID_PREF_BACKGROUND, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  for (const ColorTableEntry& entry : ColorTable) {
    WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                      MPFROMP(entry.name));
  }
  currentElement = kElementBackground;
  SelectColorOf(dialog, kElements[kElementBackground]);
  for (const Element& e : kElements) ShowName(dialog, e);
  TakeTabStop(WinWindowFromID(dialog, ID_PREF_LIST));
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, ID_PREF_BACKGROUND));
}

// The element first, then the list: the list's report of the moved
// selection stores into the newly chosen field the value it already holds.
void OnElementChosen(HWND dialog, USHORT element) {
  currentElement = element;
  WinSendDlgItemMsg(dialog, kElements[element].button, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  SelectColorOf(dialog, kElements[element]);
}

void OnColorSelected(HWND dialog) {
  const auto index = static_cast<SHORT>(
      SHORT1FROMMR(WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_QUERYSELECTION, MPFROMSHORT(0), nullptr)));
  if (!InTable(index)) return;  // nothing selected
  const Element& e = kElements[currentElement];
  colorPrefs.*e.field = index;
  ShowName(dialog, e);
}

void OnControl(HWND dialog, USHORT id, USHORT code) {
  for (USHORT element = 0; element < std::size(kElements); ++element) {
    if (kElements[element].button == id) {
      OnElementChosen(dialog, element);
      return;
    }
  }
  if (id == ID_PREF_LIST && code == LN_SELECT) OnColorSelected(dialog);
  // The list takes the Enter key for itself; Enter there commits all the
  // same, as the dialog's "Enter" button says.
  if (id == ID_PREF_LIST && code == LN_ENTER) WinDismissDlg(dialog, TRUE);
}

void OnCommand(HWND dialog, USHORT command) {
  if (command == ID_PREF_ENTER) {
    WinDismissDlg(dialog, TRUE);
  } else if (command == ID_PREF_CANCEL || command == DID_CANCEL) {
    colorPrefs = savedPrefs;
    WinDismissDlg(dialog, FALSE);
  }
}

}  // namespace

MRESULT COLOR_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      OnInitDlg(hwnd);
      return MRFROMSHORT(TRUE);
    case WM_CONTROL:
      OnControl(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return nullptr;
    case WM_COMMAND:
      OnCommand(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_PREFERENCES);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
