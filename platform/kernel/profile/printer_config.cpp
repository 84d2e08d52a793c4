#include "platform/kernel/profile/printer_config.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/kernel/profile/profile_key_list.h"

namespace vexlor::kernel {

namespace {

std::string Terminated(std::string value) {
  // An empty value becomes a single NUL, and one that already ends in NUL gets no second.
  if (value.empty() || value.back() != '\0') value.push_back('\0');
  return value;
}

bool SameName(std::string_view a, std::string_view b) {
  // Queue names are case-insensitive on the server.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Folds ASCII letters alone, whatever the locale.
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

void AddUnique(std::vector<std::string>& keys, const std::string& key) {
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

// The keys of an application of the file that a list of NUL-ended names
// can give: a key holding a NUL (written "\0" in the file) is refused.
std::vector<std::string> ListableKeys(const ProfileStore& store, std::string_view application) {
  std::vector<std::string> keys = store.Keys(application);
  std::erase_if(keys, [](const std::string& key) { return key.find('\0') != std::string::npos; });
  return keys;
}

// A queue's name in a record, whose fields end at ";": "%" and ";" are
// written %25 and %3B (DestinationOfDevice reads them back).
std::string QuotedQueue(const std::string& queue) {
  std::string out;
  for (char c : queue) {
    if (c == '%') out += "%25";
    else if (c == ';') out += "%3B";
    else out += c;
  }
  return out;
}

std::optional<std::string> SpoolerValue(const ProfileStore& store, const std::string* key,
                                        const PrintServerDestinations& server) {
  if (key == nullptr) {
    std::vector<std::string> keys = ListableKeys(store, kSpoolerApp);
    if (!server.defaultName.empty()) AddUnique(keys, std::string(kDefaultPrinterKey));
    if (keys.empty()) return std::nullopt;
    return FormatKeyList(keys);
  }
  if (auto value = store.Read(kSpoolerApp, *key)) return Terminated(std::move(*value));
  if (*key == kDefaultPrinterKey && !server.defaultName.empty()) return Terminated(server.defaultName);
  return std::nullopt;
}

std::optional<std::string> PrinterValue(const ProfileStore& store, const std::string* key,
                                        const PrintServerDestinations& server) {
  if (key == nullptr) {
    std::vector<std::string> keys = ListableKeys(store, kPrintersApp);
    for (const std::string& name : server.names)
      if (name.find('\0') == std::string::npos) AddUnique(keys, name);
    if (keys.empty()) return std::nullopt;
    return FormatKeyList(keys);
  }
  if (auto value = store.Read(kPrintersApp, *key)) return Terminated(std::move(*value));
  for (const std::string& name : server.names) {
    // Marked as the server's, so that a name holding ":", "\" or "/" is
    // never taken for a path.
    if (SameName(name, *key)) {
      return std::string(kPrintServerPrefix) + QuotedQueue(QueueOfDestination(name)) + ";;;" + std::string(1, '\0');
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsPrinterApplication(std::string_view application) {
  return application == kSpoolerApp || application == kPrintersApp;
}

std::optional<std::string> PrinterConfigValue(const ProfileStore& store, std::string_view application,
                                              const std::string* key, const PrintServerDestinations& server) {
  if (application == kSpoolerApp) return SpoolerValue(store, key, server);
  if (application == kPrintersApp) return PrinterValue(store, key, server);
  return std::nullopt;
}

// The reference is to the cache itself, which a later call may overwrite, so copy what must last.
const PrintServerDestinations& CurrentPrintServer() {
  using Clock = std::chrono::steady_clock;
  static PrintServerDestinations cached;
  static std::optional<Clock::time_point> askedAt;
  static std::string askedServer;
  // Another server named in the environment is asked at once.
  const char* env = std::getenv("CUPS_SERVER");
  const std::string server = env != nullptr ? env : "";
  // Asks on the first call, after two seconds, or when CUPS_SERVER changed. An empty answer is
  // cached too, which spares a machine without a server a connection attempt on every read.
  if (!askedAt || Clock::now() - *askedAt >= std::chrono::seconds(2) || server != askedServer) {
    cached = QueryPrintServer();
    // Counted from the answer: a slow server is not asked again at once.
    askedAt = Clock::now();
    askedServer = server;
  }
  return cached;
}

}  // namespace vexlor::kernel
