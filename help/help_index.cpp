#include "help/help_index.h"

#include "help/help_name_table.h"
#include "help/help_text.h"
#include "help/help_window_state.h"
#include "resources/iddef.h"

namespace {

constexpr size_t kMaxField = 99;

// The entry of this viewer's keys on Linux, after the entries of text 5.
constexpr char kLinuxKeysEntry[] = "Keys on Linux";

void AppendEntry(HWND list, SHORT item, const char* description, USHORT helpId) {
  WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(description));
  WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(item)), MPFROMLONG(helpId));
}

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

std::vector<HelpIndexEntry> ParseHelpIndex(const BYTE* text, ULONG size) {
  std::vector<HelpIndexEntry> entries;
  IndexReader reader(text, size);
  while (!reader.AtEnd()) {
    const USHORT helpId = LookUpHelpName(reader.Name().c_str());
    if (reader.SkipToQuote()) entries.push_back({reader.Description(), helpId});
    reader.NextLine();
  }
  return entries;
}

void FillHelpIndex() {
  const HWND list = helpState.hwndHelpList;
  WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
  if (!ReadHelpText(ID_HELP_INDEX)) {
    ReportMissingHelp(helpState.hwndHelpClient);
    return;
  }
  SHORT item = 0;
  for (const HelpIndexEntry& entry : ParseHelpIndex(helpState.helpText, helpState.helpTextSize)) {
    AppendEntry(list, item++, entry.description.c_str(), entry.helpId);
  }
  AppendEntry(list, item, kLinuxKeysEntry, ID_HELP_LINUX_KEYS);
}
