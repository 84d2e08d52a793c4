// The text form of the profile file.
//
//   ; comment
//   [Tarnix]
//   Preferences = "\x00\x00\x00\x00\x01\x00\x00\x00..."
//   "a key with blanks" = "text\n"
//
// A section per application; an entry per key.  Names are written bare when
// they consist of safe characters and quoted otherwise; values are always
// quoted byte strings.  Escapes: \\ \" \n \r \t \0 and \xHH.  Reading skips
// every line that is not sound (and, after a damaged section header, the
// entries up to the next sound one), so damage costs only what it touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexlor::kernel {

struct ProfileEntry {
  std::string key;
  std::string value;  // raw bytes
};

struct ProfileSection {
  std::string application;
  std::vector<ProfileEntry> entries;
};

using ProfileDocument = std::vector<ProfileSection>;

ProfileDocument ParseProfile(std::string_view text);
std::string FormatProfile(const ProfileDocument& document);

// The quoted form of a byte string, and back.  UnquoteProfileString takes
// the text from its opening quote and reports false when it is not sound;
// `rest` receives what follows the closing quote.
std::string QuoteProfileString(std::string_view bytes);
bool UnquoteProfileString(std::string_view text, std::string& bytes, std::string_view& rest);

}  // namespace vexlor::kernel
