#include "help/help_index.h"

#include "help/help_name_table.h"
#include "help/help_text.h"
#include "help/help_window_state.h"
#include "resources/edit_ids.h"
#include "resources/iddef.h"

namespace {

constexpr size_t kMaxField = 99;

// The entry of this viewer's keys on Linux, last in the index.
constexpr char kLinuxKeysEntry[] = "Keys on Linux";

// One pass over the text; every scan stops at its end.
class IndexReader {
 public:
  IndexReader(const BYTE* text, ULONG size) : text_(text), size_(size) {}

  bool AtEnd() const { return pos_ >= size_; }

  // The bytes up to the first space or LF.
  std::string Name() {
    std::string name;
    for (; !AtEnd() && Byte() != ' ' && Byte() != '\n'; ++pos_) {
      if (name.size() < kMaxField) name.push_back(static_cast<char>(Byte()));
    }
    return name;
  }

  // Over blanks and TABs to the opening quote; false when the line has none
  // before a control character or the end.
  bool SkipToQuote() {
    while (!AtEnd() && Byte() != '"' && (Byte() == '\t' || Byte() >= 0x20)) ++pos_;
    if (AtEnd() || Byte() != '"') return false;
    ++pos_;
    return true;
  }

  // The bytes up to the closing quote or the first control character.
  std::string Description() {
    std::string description;
    for (; !AtEnd() && Byte() != '"' && Byte() >= 0x20; ++pos_) {
      if (description.size() < kMaxField) description.push_back(static_cast<char>(Byte()));
    }
    return description;
  }

  void NextLine() {
    while (!AtEnd() && Byte() != '\n') ++pos_;
    if (!AtEnd()) ++pos_;
  }

 private:
  BYTE Byte() const { return text_[pos_]; }

  const BYTE* text_;
  ULONG size_;
  ULONG pos_ = 0;
};

}  // namespace

std::vector<HelpIndexEntry> ParseHelpIndex(const BYTE* text, ULONG size, USHORT (*lookUp)(const char*)) {
  std::vector<HelpIndexEntry> entries;
  IndexReader reader(text, size);
  while (!reader.AtEnd()) {
    const USHORT helpId = lookUp(reader.Name().c_str());
    if (reader.SkipToQuote()) entries.push_back({reader.Description(), helpId});
    reader.NextLine();
  }
  return entries;
}

namespace {

void AddEntries(HWND list, const std::vector<HelpIndexEntry>& entries) {
  for (const HelpIndexEntry& entry : entries) {
    const MRESULT at =
        WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(entry.description.c_str()));
    WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(SHORT1FROMMR(at)), MPFROMLONG(entry.helpId));
  }
}

// The additions' index, read first, since text 5 stays in the text slot.
std::vector<HelpIndexEntry> MoreEntries() {
  if (!ReadHelpText(ID_HELP_MOREINDEX)) return {};
  return ParseHelpIndex(helpState.helpText, helpState.helpTextSize, LookUpAnyHelpName);
}

}  // namespace

void FillHelpIndex() {
  const HWND list = helpState.hwndHelpList;
  WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
  const std::vector<HelpIndexEntry> more = MoreEntries();
  if (!ReadHelpText(ID_HELP_INDEX)) {
    ReportMissingHelp(helpState.hwndHelpClient);
    return;
  }
  AddEntries(list, ParseHelpIndex(helpState.helpText, helpState.helpTextSize));
  AddEntries(list, more);
  AddEntries(list, {{kLinuxKeysEntry, ID_HELP_LINUX_KEYS}});
}
