// The printer configuration: the printers written into the profile merged
// with the print server's destinations.  The input is a profile text, then
// a line "--server--", then the server's destination names one per line,
// the default one marked with a leading "*".  Every value given out ends in
// its NUL; the key list is every printer once, each with its NUL, closed by
// an empty name, and every printer it lists has a record; a printer of the
// file gives the file's record, and a destination of the server a record
// whose device goes to the server whatever its name holds.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/kernel/files/output_devices.h"
#include "platform/kernel/profile/printer_config.h"
#include "platform/kernel/profile/profile_store.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using vexlor::kernel::PrintServerDestinations;
using vexlor::kernel::ProfileStore;

constexpr std::string_view kServerMark = "\n--server--\n";

const std::filesystem::path& ProfileFile() {
  static const vexlor::testing::ScratchDir directory("vexlor-fuzz-printers");
  static const std::filesystem::path file = directory.path() / "profile.ini";
  return file;
}

PrintServerDestinations ServerOf(std::string_view lines) {
  PrintServerDestinations server;
  while (!lines.empty()) {
    const size_t end = std::min(lines.find('\n'), lines.size());
    std::string name(lines.substr(0, end));
    lines.remove_prefix(std::min(end + 1, lines.size()));
    const bool isDefault = name.starts_with('*');
    if (isDefault) name.erase(0, 1);
    if (name.empty() || name.find('\0') != std::string::npos) continue;  // the server gives no such name
    if (isDefault) server.defaultName = name;
    server.names.push_back(name);
  }
  return server;
}

std::vector<std::string> NamesOfList(const std::string& list) {
  std::vector<std::string> names;
  size_t at = 0;
  while (at < list.size() && list[at] != '\0') {
    const size_t end = list.find('\0', at);
    FUZZ_CHECK(end != std::string::npos);
    names.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  FUZZ_CHECK(at + 1 == list.size());  // closed by exactly one empty name
  return names;
}

bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string> Value(const ProfileStore& store, std::string_view app, const std::string* key,
                                 const PrintServerDestinations& server) {
  const std::optional<std::string> value = vexlor::kernel::PrinterConfigValue(store, app, key, server);
  if (value) FUZZ_CHECK(!value->empty() && value->back() == '\0');
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t mark = input.find(kServerMark);
  const std::string_view text = input.substr(0, mark);
  const PrintServerDestinations server =
      ServerOf(mark == std::string_view::npos ? std::string_view() : input.substr(mark + kServerMark.size()));
  {
    std::ofstream out(ProfileFile(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const ProfileStore store(ProfileFile());
  const std::string spooler(vexlor::kernel::kSpoolerApp), printers(vexlor::kernel::kPrintersApp);
  std::vector<std::string> fileKeys = store.Keys(printers);
  std::erase(fileKeys, std::string());
  // A key holding a NUL cannot be listed and is left out.
  std::erase_if(fileKeys, [](const std::string& key) { return key.find('\0') != std::string::npos; });

  // The list: the file's printers first, then the server's not named there.
  const std::optional<std::string> list = Value(store, printers, nullptr, server);
  std::vector<std::string> expected = fileKeys;
  for (const std::string& name : server.names) {
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) expected.push_back(name);
  }
  FUZZ_CHECK(list.has_value() == !expected.empty());
  if (list) FUZZ_CHECK(NamesOfList(*list) == expected);

  for (const std::string& name : expected) {
    const std::optional<std::string> record = Value(store, printers, &name, server);
    FUZZ_CHECK(record.has_value());
    if (std::find(fileKeys.begin(), fileKeys.end(), name) != fileKeys.end()) {
      std::string own = *store.Read(printers, name);
      if (own.empty() || own.back() != '\0') own.push_back('\0');
      FUZZ_CHECK(*record == own);
      continue;
    }
    // A server destination: its first field is a device of the server, the
    // destination's queue, whatever the name holds (":", "\", "/", blanks).
    const size_t field = record->find(';');
    FUZZ_CHECK(field != std::string::npos);
    const std::string device = record->substr(0, field);
    FUZZ_CHECK(record->substr(field) == std::string(";;;") + '\0');
    FUZZ_CHECK(vexlor::kernel::IsDestinationName(device));
    const auto from = std::find_if(server.names.begin(), server.names.end(),
                                   [&](const std::string& n) { return SameName(n, name); });
    FUZZ_CHECK(from != server.names.end());
    FUZZ_CHECK(vexlor::kernel::DestinationOfDevice(device) == vexlor::kernel::QueueOfDestination(*from));
  }

  // The default printer: the file's, else the server's default.
  const std::string defaultKey(vexlor::kernel::kDefaultPrinterKey);
  const std::optional<std::string> own = store.Read(spooler, defaultKey);
  const std::optional<std::string> shown = Value(store, spooler, &defaultKey, server);
  if (own) {
    FUZZ_CHECK(shown.has_value() && shown->starts_with(*own));
  } else if (!server.defaultName.empty()) {
    FUZZ_CHECK(shown == server.defaultName + '\0');
  } else {
    FUZZ_CHECK(!shown.has_value());
  }
  return 0;
}
