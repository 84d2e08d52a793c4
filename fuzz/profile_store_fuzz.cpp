// The profile store on a file holding any text: it answers for every entry
// it lists, with the size it reports; a write succeeds, reads back exactly,
// and keeps every entry that could be read before it.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "tests/fixtures/scratch_dir.h"
#include "platform/kernel/profile/profile_store.h"
#include "platform/kernel/profile/profile_text.h"

namespace {

using vexlor::kernel::ProfileStore;

const std::filesystem::path& ProfileFile() {
  static const vexlor::testing::ScratchDir directory("vexlor-fuzz-profile");
  static const std::filesystem::path file = directory.path() / "profile.ini";
  return file;
}

constexpr std::string_view kApplication = "Fuzz \"app\"";
constexpr std::string_view kKey = "key\n=";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(ProfileFile(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  ProfileStore store(ProfileFile());
  const auto before = vexlor::kernel::ParseProfile(text);
  for (const auto& application : store.Applications()) {
    for (const auto& key : store.Keys(application)) {
      const auto value = store.Read(application, key);
      FUZZ_CHECK(value.has_value());
      FUZZ_CHECK(store.QuerySize(application, key) == value->size());
    }
  }
  const std::string value = std::string(text.substr(0, 40)) + std::string(1, '\0');
  FUZZ_CHECK(store.Write(kApplication, kKey, value));
  FUZZ_CHECK(store.Read(kApplication, kKey) == value);
  for (const auto& section : before) {
    for (const auto& entry : section.entries) {
      if (section.application == kApplication && entry.key == kKey) continue;
      FUZZ_CHECK(store.Read(section.application, entry.key).has_value());
    }
  }
  return 0;
}
