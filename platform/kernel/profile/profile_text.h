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

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Where each application's entries stand in a profile text: the bodies (the
// text between a sound header and the next header line) of every header
// that names it.  Found in one pass over the lines without parsing any
// entry, so a query parses only the section it asks for.  The views point
// into the text.
struct ProfileOutline {
  std::vector<std::string> applications;  // in the order of their first header
  std::unordered_map<std::string, std::vector<std::string_view>> bodies;
};
ProfileOutline OutlineProfile(std::string_view text);

// The sound entries of an application's bodies (the last of a key wins),
// with a lookup of their keys (views of the entries' own keys).
struct IndexedProfileSection {
  ProfileSection section;
  std::unordered_map<std::string_view, size_t> keys;
};
IndexedProfileSection ParseProfileSection(std::string application, const std::vector<std::string_view>& bodies);

// The value of one key in an application's bodies, as ParseProfileSection
// would give it, found without building the other entries: a query of one
// key costs a pass over the section's lines, however many entries it holds.
std::optional<std::string> FindProfileValue(const std::vector<std::string_view>& bodies, std::string_view key);

// The keys of the sound entries of an application's bodies, in the order
// of their first entry, as ParseProfileSection would list them, found
// without keeping any value.
std::vector<std::string> ListProfileKeys(const std::vector<std::string_view>& bodies);
std::string FormatProfile(const ProfileDocument& document);

// The quoted form of a byte string, and back.  UnquoteProfileString takes
// the text from its opening quote and reports false when it is not sound;
// `rest` receives what follows the closing quote.
std::string QuoteProfileString(std::string_view bytes);
bool UnquoteProfileString(std::string_view text, std::string& bytes, std::string_view& rest);

}  // namespace vexlor::kernel
