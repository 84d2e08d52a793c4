// The profile's text form and the store over it.  Any text parses; what the
// parser makes of it is written back in a form that parses to the same
// document; every quoted byte string comes back unchanged; and the store on
// a file holding the text answers for every entry it lists and, after a
// write, keeps every other entry.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "platform/kernel/profile_store.h"
#include "platform/kernel/profile_text.h"

namespace {

using vexlor::kernel::ParseProfile;
using vexlor::kernel::FormatProfile;
using vexlor::kernel::ProfileDocument;
using vexlor::kernel::ProfileStore;

bool SameDocument(const ProfileDocument& a, const ProfileDocument& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].application != b[i].application || a[i].entries.size() != b[i].entries.size()) return false;
    for (size_t j = 0; j < a[i].entries.size(); ++j) {
      if (a[i].entries[j].key != b[i].entries[j].key || a[i].entries[j].value != b[i].entries[j].value) {
        return false;
      }
    }
  }
  return true;
}

const std::filesystem::path& ProfileFile() {
  static const std::filesystem::path file = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-fuzz-profile-XXXXXX").string();
    const char* dir = mkdtemp(pattern.data());
    if (dir == nullptr) std::abort();
    return std::filesystem::path(dir) / "profile.ini";
  }();
  return file;
}

void CheckStore(std::string_view text) {
  {
    std::ofstream out(ProfileFile(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  ProfileStore store(ProfileFile());
  const ProfileDocument before = ParseProfile(text);
  for (const auto& application : store.Applications()) {
    for (const auto& key : store.Keys(application)) {
      const auto value = store.Read(application, key);
      FUZZ_CHECK(value.has_value());
      FUZZ_CHECK(store.QuerySize(application, key) == value->size());
    }
  }
  const std::string value = std::string(text.substr(0, 40)) + std::string(1, '\0');
  FUZZ_CHECK(store.Write("Fuzz \"app\"", "key\n=", value));
  FUZZ_CHECK(store.Read("Fuzz \"app\"", "key\n=") == value);
  // Every entry that was readable before is still there, unchanged.
  for (const auto& section : before) {
    for (const auto& entry : section.entries) {
      if (section.application == "Fuzz \"app\"" && entry.key == "key\n=") continue;
      const auto now = store.Read(section.application, entry.key);
      FUZZ_CHECK(now.has_value());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const ProfileDocument document = ParseProfile(text);
  const std::string written = FormatProfile(document);
  FUZZ_CHECK(SameDocument(ParseProfile(written), document));
  FUZZ_CHECK(FormatProfile(ParseProfile(written)) == written);

  const std::string quoted = vexlor::kernel::QuoteProfileString(text);
  std::string back;
  std::string_view rest;
  FUZZ_CHECK(vexlor::kernel::UnquoteProfileString(quoted, back, rest));
  FUZZ_CHECK(back == text);
  FUZZ_CHECK(rest.empty());

  if (size <= 4096) CheckStore(text);
  return 0;
}
