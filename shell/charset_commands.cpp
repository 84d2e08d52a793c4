/*
 * Sets the character set in use, saves a changed choice to the profile, and caches which
 * characters the dump face can draw.
 */
#include "shell/charset_commands.h"

#include "engine/charset_choice.h"

#include "pm/host.h"
#include "pm/win.h"
#include "prefs/view_prefs.h"
#include "shell/inspector_state.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

// A null name means none was given. An unknown name falls back to Dump, not to the profile's set,
// and nothing is saved here.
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
  // Characters past the basic plane are asked each time (wide ones show a
  // mark, so few are ever asked).
  if (c > 0xFFFF) return GpiQueryCharDefined(hps, static_cast<ULONG>(c)) != FALSE;
  std::vector<uint8_t>& known = charsetChoice.drawable;
  if (known.empty()) known.resize(0x10000);
  // One byte for each character up to 0xFFFF: 0 is not asked yet, 1 drawn, 2 not drawn. Emptying
  // the vector makes every character be asked again.
  uint8_t& answer = known[c];
  if (answer == 0) answer = GpiQueryCharDefined(hps, static_cast<ULONG>(c)) != FALSE ? 1 : 2;
  return answer == 1;
}
