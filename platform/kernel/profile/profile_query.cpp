/*
 * Answers one profile query by choosing its source: the printer configuration for the printer
 * applications, the stored file for the rest. The print server is consulted only in the first
 * case.
 */
#include "platform/kernel/profile/profile_query.h"

#include "platform/kernel/profile/printer_config.h"
#include "platform/kernel/profile/profile_key_list.h"
#include "platform/kernel/profile/profile_store.h"

namespace vexlor::kernel {

std::optional<std::string> QueryProfileValue(std::string_view application, const char* key) {
  const ProfileStore store = ProfileStore::User();
  // An empty key stays a key here; only a null one asks for the list.
  const std::optional<std::string> name = key != nullptr ? std::optional<std::string>(key) : std::nullopt;
  if (IsPrinterApplication(application)) {
    return PrinterConfigValue(store, application, name ? &*name : nullptr, CurrentPrintServer());
  }
  if (name) return store.Read(application, *name);
  std::string list = FormatKeyList(store.Keys(application));
  if (list.size() == 1) return std::nullopt;  // the closing NUL alone: no key to list
  return list;
}

}  // namespace vexlor::kernel
