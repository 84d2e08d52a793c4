/*
 * Encodes sixteen fixed strings at compile time as one string bundle, and also hands them out by
 * id. Both ways read kStrings, so the bundle and the lookup cannot disagree.
 */
#include "resources/string_table.h"

#include "pm/templates.h"
#include "resources/iddef.h"
#include "resources/template_writer.h"

namespace {

constexpr const char* kStrings[16] = {
    "Esc=Cancel",                 // 16384
    "F1=Help",                    // 16385
    "F5=Index",                   // 16386
    "F9=Keys",                    // 16387
    "Enter",                      // 16388
    "Unable to get help index!",  // 16389
    "Warning",                    // 16390
    "Vexlor Help",                // 16391
    "Unable to get help text!",   // 16392
    "", "", "", "", "", "", "",   // 16393 to 16399
};

constexpr unsigned TextLength(const char* s) {
  unsigned n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

constexpr std::vector<BYTE> BuildBundle() {
  TemplateWriter w;
  w.Word(TEMPLATE_CODEPAGE);
  for (const char* s : kStrings) {
    // The length byte counts the NUL as well: "Enter" gives 6. Byte keeps 8 bits, so a text may
    // have at most 254 characters.
    w.Byte(TextLength(s) + 1);
    w.Text(s);
  }
  return w.Bytes();
}

constexpr const auto& kBundle = BuiltBytes<BuildBundle>;

}  // namespace

std::span<const BYTE> StringBundle() { return kBundle; }

const char* BundleString(USHORT id) {
  if (id < IDS_FIRST || id >= IDS_FIRST + 16) return "";
  return kStrings[id - IDS_FIRST];
}
