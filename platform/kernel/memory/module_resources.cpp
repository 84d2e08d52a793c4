// DosGetResource over the table of the program's own module.  Each lookup
// copies the resource into a new read-only segment, which the caller may give
// back with DosFreeSeg; DosSizeSeg tells the resource's exact byte count.
#include <cstring>

#include "platform/kernel/kernel_trace.h"
#include "platform/kernel/memory/segments.h"
#include "pm/dos.h"

namespace {

struct ModuleResources {
  const RESOURCEENTRY* entries = nullptr;
  ULONG count = 0;
};

ModuleResources& Resources() {
  static ModuleResources resources;
  return resources;
}

const RESOURCEENTRY* FindResource(USHORT idType, USHORT idName) {
  const ModuleResources& resources = Resources();
  for (ULONG i = 0; i < resources.count; ++i) {
    const RESOURCEENTRY& entry = resources.entries[i];
    if (entry.idType == idType && entry.idName == idName) return &entry;
  }
  return nullptr;
}

}  // namespace

void PlatformSetModuleResources(const RESOURCEENTRY* pEntries, ULONG cEntries) {
  Resources() = {pEntries, pEntries == nullptr ? 0 : cEntries};
}

static USHORT GetResourceCall(HMODULE hmod, USHORT idType, USHORT idName, PSEL psel) {
  if (hmod != 0) return ERROR_INVALID_HANDLE;
  if (psel == nullptr) return ERROR_INVALID_PARAMETER;
  const RESOURCEENTRY* entry = FindResource(idType, idName);
  if (entry == nullptr) return ERROR_RESOURCE_NOT_FOUND;
  auto segment = vexlor::kernel::Segment::Create(entry->cbData);
  if (!segment) return ERROR_NOT_ENOUGH_MEMORY;
  if (entry->cbData > 0) std::memcpy(segment->base(), entry->pbData, entry->cbData);
  segment->MakeReadOnly();
  const SEL sel = vexlor::kernel::AddSegment(std::move(segment));
  if (sel == 0) return ERROR_NOT_ENOUGH_MEMORY;
  *psel = sel;
  return NO_ERROR;
}

USHORT DosGetResource(HMODULE hmod, USHORT idType, USHORT idName, PSEL psel) {
  return vexlor::kernel::Traced("DosGetResource", GetResourceCall(hmod, idType, idName, psel),
                                hmod, idType, idName, psel);
}
