// The profile calls over the kernel's profile store (the user profile).
#include <algorithm>
#include <cstring>

#include "platform/kernel/profile/profile_query.h"
#include "platform/kernel/profile/profile_store.h"
#include "pm/win.h"

namespace {
bool Named(PCSZ s) { return s && *s; }
// A null key asks for the key list; an empty one names nothing.
bool KeyOrList(PCSZ s) { return !s || *s; }
}  // namespace

// Returns 0 when the entry exists (its size stored in *pusValue), and 1
// when there is no such entry, as the program reads the result.
USHORT WinQueryProfileSize(HAB, PCSZ pszAppName, PCSZ pszKeyName, PUSHORT pusValue) {
  if (!Named(pszAppName) || !KeyOrList(pszKeyName)) return 1;
  auto value = vexlor::kernel::QueryProfileValue(pszAppName, pszKeyName);
  if (!value) return 1;
  if (pusValue) *pusValue = static_cast<USHORT>(std::min<size_t>(value->size(), 0xFFFF));
  return 0;
}

BOOL WinQueryProfileData(HAB, PCSZ pszAppName, PCSZ pszKeyName, PVOID pValue, PUSHORT pusSize) {
  if (!Named(pszAppName) || !KeyOrList(pszKeyName) || !pusSize) return FALSE;
  auto value = vexlor::kernel::QueryProfileValue(pszAppName, pszKeyName);
  if (!value) return FALSE;
  size_t n = std::min<size_t>(value->size(), *pusSize);
  if (pValue && n) std::memcpy(pValue, value->data(), n);
  *pusSize = static_cast<USHORT>(n);
  return TRUE;
}

BOOL WinWriteProfileData(HAB, PCSZ pszAppName, PCSZ pszKeyName, const void* pValue, USHORT cchValue) {
  if (!Named(pszAppName)) return FALSE;
  auto store = vexlor::kernel::ProfileStore::User();
  if (!Named(pszKeyName)) return store.DeleteApplication(pszAppName) ? TRUE : FALSE;
  if (!pValue) return store.DeleteKey(pszAppName, pszKeyName) ? TRUE : FALSE;
  std::string_view value(static_cast<const char*>(pValue), cchValue);
  return store.Write(pszAppName, pszKeyName, value) ? TRUE : FALSE;
}
