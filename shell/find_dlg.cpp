/*
 * Moves the Find choices between editState.find and the dialog's controls, and turns them into a
 * search pattern. InitDialog fills the controls, ChoicesOf reads them back, and Accept stores the
 * result only after PatternOf has parsed it. PatternOf and ShownPattern also work on the stored
 * choices, so a repeated search needs no dialog.
 */
#include "shell/find_dlg.h"

#include "resources/edit_ids.h"
#include "shell/entry_dialog.h"

namespace {

constexpr SHORT kPatternLimit = 800;

bool Checked(HWND hwnd, USHORT id) { return SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id, BM_QUERYCHECK, nullptr, nullptr)) != 0; }

void Check(HWND hwnd, USHORT id, bool on) { WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(on ? 1 : 0), nullptr); }

void InitDialog(HWND hwnd) {
  const FindChoices& c = editState.find;
  WinSendDlgItemMsg(hwnd, ID_FIND_PATTERN, EM_SETTEXTLIMIT, MPFROMSHORT(kPatternLimit), nullptr);
  WinSetDlgItemText(hwnd, ID_FIND_PATTERN, c.pattern.c_str());
  Check(hwnd, ID_FIND_TEXT, !c.hex);
  Check(hwnd, ID_FIND_HEX, c.hex);
  Check(hwnd, ID_FIND_CASE, c.matchCase);
  Check(hwnd, ID_FIND_FORWARD, !c.backward);
  Check(hwnd, ID_FIND_BACKWARD, c.backward);
}

FindChoices ChoicesOf(HWND hwnd) {
  FindChoices c;
  // One more than the field's limit leaves room for the terminating zero. The resize below cuts
  // off the unused rest, and a negative length counts as empty.
  std::string text(kPatternLimit + 1, '\0');
  const SHORT length = WinQueryDlgItemText(hwnd, ID_FIND_PATTERN, static_cast<SHORT>(text.size()), text.data());
  text.resize(static_cast<size_t>(std::max<SHORT>(length, 0)));
  c.pattern = text;
  c.hex = Checked(hwnd, ID_FIND_HEX);
  c.matchCase = Checked(hwnd, ID_FIND_CASE);
  c.backward = Checked(hwnd, ID_FIND_BACKWARD);
  return c;
}

void Accept(HWND hwnd) {
  const FindChoices choices = ChoicesOf(hwnd);
  const ParsedPattern parsed = PatternOf(choices);
  // A refused entry leaves the earlier choices and haveFind untouched, so Find Next still repeats
  // the last good pattern.
  if (!parsed.error.empty()) {
    RefuseEntry(hwnd, parsed.error.c_str(), "Find", ID_FIND_PATTERN);
    return;
  }
  editState.find = choices;
  editState.haveFind = true;
  WinDismissDlg(hwnd, TRUE);
}

}  // namespace

ParsedPattern PatternOf(const FindChoices& choices) {
  return choices.hex ? ParseHexPattern(choices.pattern) : ParseTextPattern(choices.pattern, choices.matchCase);
}

std::string ShownPattern(const FindChoices& choices) {
  // Text abc is shown as "abc", hex 4D 5A just as it was typed.
  return choices.hex ? choices.pattern : "\"" + choices.pattern + "\"";
}

MRESULT FIND_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return EntryDialogProc(hwnd, msg, mp1, mp2, InitDialog, Accept, IDD_FIND);
}
