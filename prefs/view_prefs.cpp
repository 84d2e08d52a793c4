/*
 * Turns the view's choices into one line of words and back, and keeps that line in the profile
 * under one key. Parsing starts from a default ViewPrefs, and each known word changes just its own
 * field.
 */
#include "prefs/view_prefs.h"

#include "prefs/profile_text.h"

namespace {

// "name=value" words parted by blanks.
void ApplyWord(std::string_view word, ViewPrefs& prefs) {
  if (word == "inspector=shown") prefs.inspectorShown = true;
  if (word == "inspector=hidden") prefs.inspectorShown = false;
  if (word == "order=little") prefs.bigEndian = false;
  if (word == "order=big") prefs.bigEndian = true;
  constexpr std::string_view kCharset = "charset=";
  // A bare "charset=" gives the empty string, the same as no such word.
  if (word.starts_with(kCharset)) prefs.charset = std::string(word.substr(kCharset.size()));
}

}  // namespace

ViewPrefs ParseViewPrefs(std::string_view text) {
  ViewPrefs prefs;
  ForEachWord(text, [&](std::string_view word) { ApplyWord(word, prefs); });
  return prefs;
}

std::string ViewPrefsText(const ViewPrefs& prefs) {
  std::string text = std::string("inspector=") + (prefs.inspectorShown ? "shown" : "hidden") +
                     " order=" + (prefs.bigEndian ? "big" : "little");
  // An "ascii" choice is not written, so it reads back as empty.
  if (!prefs.charset.empty() && prefs.charset != "ascii") text += " charset=" + prefs.charset;
  return text;
}

ViewPrefs LoadViewPrefs(HAB hab) { return ParseViewPrefs(ReadProfileText(hab, kViewPrefsKey)); }

BOOL SaveViewPrefs(HAB hab, const ViewPrefs& prefs) { return WriteProfileText(hab, kViewPrefsKey, ViewPrefsText(prefs)); }
