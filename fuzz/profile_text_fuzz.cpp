// The profile's text form.  Any text parses; what the parser makes of it is
// written back in a form that parses to the same document and formats to
// the same text; every quoted byte string comes back unchanged.  The
// section's key listing and single-key lookup agree with its whole parse.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/kernel/profile/profile_text.h"

namespace {

using vexlor::kernel::ParseProfile;
using vexlor::kernel::FormatProfile;
using vexlor::kernel::ProfileDocument;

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

bool ListingsAgreeWithTheParse(std::string_view text) {
  const vexlor::kernel::ProfileOutline outline = vexlor::kernel::OutlineProfile(text);
  for (const auto& [application, bodies] : outline.bodies) {
    const auto parsed = vexlor::kernel::ParseProfileSection(application, bodies);
    std::vector<std::string> keys;
    for (const auto& entry : parsed.section.entries) {
      keys.push_back(entry.key);
      if (vexlor::kernel::FindProfileValue(bodies, entry.key) != entry.value) return false;
    }
    if (vexlor::kernel::ListProfileKeys(bodies) != keys) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const ProfileDocument document = ParseProfile(text);
  const std::string written = FormatProfile(document);
  FUZZ_CHECK(SameDocument(ParseProfile(written), document));
  FUZZ_CHECK(FormatProfile(ParseProfile(written)) == written);
  FUZZ_CHECK(ListingsAgreeWithTheParse(text));

  const std::string quoted = vexlor::kernel::QuoteProfileString(text);
  std::string back;
  std::string_view rest;
  FUZZ_CHECK(vexlor::kernel::UnquoteProfileString(quoted, back, rest));
  FUZZ_CHECK(back == text);
  FUZZ_CHECK(rest.empty());

  return 0;
}
