#include "shell/charset_commands.h"

#include "engine/charset_choice.h"

#include "pm/host.h"
#include "pm/win.h"
#include "prefs/view_prefs.h"
#include "shell/inspector_state.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

void StartWithCharset(const char* commandLineName) {
  const char* name = commandLineName != nullptr ? commandLineName : inspectorState.prefs.charset.c_str();
  charsetChoice.set = CharsetOfName(name).value_or(Charset::Dump);
}

void ChooseCharset(Charset set) {
  if (set == charsetChoice.set) return;
  charsetChoice.set = set;
  inspectorState.prefs.charset = CharsetWord(set);
  SaveViewPrefs(shell.hab, inspectorState.prefs);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  UpdateStatusLine();
}

bool FaceDraws(HPS hps, char32_t c) {
  const auto known = charsetChoice.drawable.find(c);
  if (known != charsetChoice.drawable.end()) return known->second;
  const bool draws = GpiQueryCharDefined(hps, static_cast<ULONG>(c)) != FALSE;
  charsetChoice.drawable.emplace(c, draws);
  return draws;
}
