#include "shell/find_dlg.h"

#include <iterator>

#include "engine/charset_choice.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "shell/entry_dialog.h"
#include "shell/inspector_state.h"
#include "shell/search_runner.h"

namespace {

constexpr SHORT kPatternLimit = 800;

bool Checked(HWND hwnd, USHORT id) { return SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id, BM_QUERYCHECK, nullptr, nullptr)) != 0; }

void Check(HWND hwnd, USHORT id, bool on) { WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(on ? 1 : 0), nullptr); }

constexpr USHORT kSizeIds[] = {ID_FIND_INT8, ID_FIND_INT16, ID_FIND_INT32, ID_FIND_INT64, ID_FIND_FLOAT32, ID_FIND_FLOAT64};
static_assert(std::size(kSizeIds) == std::size(kValueKinds));

// Letter case means something to text only, a size to a value only.
void EnableChoices(HWND hwnd) {
  const bool value = Checked(hwnd, ID_FIND_VALUE);
  WinEnableWindow(WinWindowFromID(hwnd, ID_FIND_CASE), Checked(hwnd, ID_FIND_TEXT));
  for (USHORT id : kSizeIds) WinEnableWindow(WinWindowFromID(hwnd, id), value);
  WinEnableWindow(WinWindowFromID(hwnd, ID_FIND_ORDER), value);
}

std::string OrderNote() { return std::string("Order: ") + ByteOrderName(InspectorOrder()); }

void InitDialog(HWND hwnd) {
  const FindChoices& c = editState.find;
  WinSendDlgItemMsg(hwnd, ID_FIND_PATTERN, EM_SETTEXTLIMIT, MPFROMSHORT(kPatternLimit), nullptr);
  WinSetDlgItemText(hwnd, ID_FIND_PATTERN, c.pattern.c_str());
  Check(hwnd, ID_FIND_TEXT, !c.hex && !c.value);
  Check(hwnd, ID_FIND_HEX, c.hex && !c.value);
  Check(hwnd, ID_FIND_VALUE, c.value);
  for (size_t i = 0; i < std::size(kSizeIds); ++i) Check(hwnd, kSizeIds[i], kValueKinds[i] == c.valueKind);
  WinSetDlgItemText(hwnd, ID_FIND_ORDER, OrderNote().c_str());
  Check(hwnd, ID_FIND_CASE, c.matchCase);
  Check(hwnd, ID_FIND_FORWARD, !c.backward);
  Check(hwnd, ID_FIND_BACKWARD, c.backward);
  EnableChoices(hwnd);
}

FindChoices ChoicesOf(HWND hwnd) {
  FindChoices c;
  std::string text(kPatternLimit + 1, '\0');
  const SHORT length = WinQueryDlgItemText(hwnd, ID_FIND_PATTERN, static_cast<SHORT>(text.size()), text.data());
  text.resize(static_cast<size_t>(std::max<SHORT>(length, 0)));
  c.pattern = text;
  c.hex = Checked(hwnd, ID_FIND_HEX);
  c.value = Checked(hwnd, ID_FIND_VALUE);
  for (size_t i = 0; i < std::size(kSizeIds); ++i)
    if (Checked(hwnd, kSizeIds[i])) c.valueKind = kValueKinds[i];
  c.matchCase = Checked(hwnd, ID_FIND_CASE);
  c.backward = Checked(hwnd, ID_FIND_BACKWARD);
  return c;
}

// The choices as the new last ones, when their pattern is good; else the
// dialog says what is wrong and stays.
bool TakeChoices(HWND hwnd, ParsedPattern& parsed) {
  const FindChoices choices = ChoicesOf(hwnd);
  parsed = PatternOf(choices);
  if (!parsed.error.empty()) {
    RefuseEntry(hwnd, parsed.error.c_str(), "Find", ID_FIND_PATTERN);
    return false;
  }
  editState.find = choices;
  editState.haveFind = true;
  return true;
}

// Starts the search; the dialog stays open until it ends (search_runner.h).
void Accept(HWND hwnd) {
  if (SearchRunning()) return;
  ParsedPattern parsed;
  if (!TakeChoices(hwnd, parsed)) return;
  StartSearch(WinQueryWindow(hwnd, QW_OWNER, FALSE), parsed.pattern, ShownPattern(editState.find),
              editState.find.backward, hwnd);
}

// Find All ends the dialog and lists the matches in a window of its own,
// as Edit > Find All does with the last pattern.
void AcceptAll(HWND hwnd) {
  if (SearchRunning()) return;
  ParsedPattern parsed;
  if (!TakeChoices(hwnd, parsed)) return;
  WinDismissDlg(hwnd, TRUE);
  WinPostMsg(WinQueryWindow(hwnd, QW_OWNER, FALSE), WM_COMMAND, MPFROMSHORT(IDM_FINDALL), nullptr);
}

bool IsPatternKindClick(MPARAM mp1) {
  const USHORT id = SHORT1FROMMP(mp1);
  return (id == ID_FIND_TEXT || id == ID_FIND_HEX || id == ID_FIND_VALUE) && SHORT2FROMMP(mp1) == BN_CLICKED;
}

}  // namespace

// A text is looked for as the chosen character set stores it.  Letters
// fold only where the set keeps ASCII's letters (not in EBCDIC).
// A value is stored in the order the value inspector reads.
ParsedPattern PatternOf(const FindChoices& choices) {
  if (choices.value) return ParseValuePattern(choices.pattern, choices.valueKind, InspectorOrder());
  if (choices.hex) return ParseHexPattern(choices.pattern);
  const Charset set = charsetChoice.set;
  if (set == Charset::Dump) return ParseTextPattern(choices.pattern, choices.matchCase);
  const auto encoded = EncodedText(set, choices.pattern);
  if (!encoded) return {{}, std::string("The text holds a character that ") + CharsetName(set) + " has no byte for."};
  const bool ebcdic = set == Charset::Ebcdic037 || set == Charset::Ebcdic1047;
  return ParseTextPattern(*encoded, choices.matchCase || ebcdic);
}

std::string ShownPattern(const FindChoices& choices) {
  if (choices.value)
    return choices.pattern + " (" + ValueKindName(choices.valueKind) + ", " + ByteOrderName(InspectorOrder()) + ")";
  return choices.hex ? choices.pattern : "\"" + choices.pattern + "\"";
}

MRESULT FIND_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL && IsPatternKindClick(mp1)) EnableChoices(hwnd);
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == ID_FIND_ALL) {
    AcceptAll(hwnd);
    return nullptr;
  }
  // Cancel stops the search the dialog is waiting for.
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_CANCEL && editState.running.dialog == hwnd)
    CancelSearch(WinQueryWindow(hwnd, QW_OWNER, FALSE));
  return EntryDialogProc(hwnd, msg, mp1, mp2, InitDialog, Accept, IDD_FIND);
}
