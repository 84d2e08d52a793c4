#include "platform/kernel/files/directory_search.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/kernel/drives/drives.h"
#include "platform/kernel/files/name_pattern.h"
#include "platform/kernel/host_dir.h"
#include "platform/kernel/host_errors.h"
#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

constexpr USHORT kSpecialBits = FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;
constexpr size_t kSearchHandles = 64;           // HDIR_SYSTEM and the created ones
constexpr size_t kEntryHeader = offsetof(FILEFINDBUF, achName);

// The search handles: slot HDIR_SYSTEM always exists; the others are made
// by HDIR_CREATE.
struct SearchTable {
  std::array<std::optional<DirectorySearch>, kSearchHandles> slots;
  std::array<bool, kSearchHandles> allocated{};
};

SearchTable& Searches() {
  static SearchTable table = [] {
    SearchTable t;
    t.allocated[HDIR_SYSTEM] = true;
    return t;
  }();
  return table;
}

bool IsAllocated(HDIR hdir) { return hdir < kSearchHandles && Searches().allocated[hdir]; }

std::optional<HDIR> AllocateHandle() {
  SearchTable& table = Searches();
  for (HDIR h = HDIR_SYSTEM + 1; h < kSearchHandles; ++h) {
    if (!table.allocated[h]) {
      table.allocated[h] = true;
      return h;
    }
  }
  return std::nullopt;
}

void ReleaseHandle(HDIR hdir) {
  SearchTable& table = Searches();
  table.slots[hdir].reset();
  if (hdir != HDIR_SYSTEM) table.allocated[hdir] = false;
}

// Splits a search name into the directory part and the pattern.
void SplitSpec(std::string_view spec, std::string& directory, std::string& pattern) {
  size_t cut = spec.find_last_of("\\/");
  if (cut == std::string_view::npos && spec.size() >= 2 && spec[1] == ':') cut = 1;
  if (cut == std::string_view::npos) {
    directory = ".";
    pattern = spec;
    return;
  }
  directory = spec.substr(0, cut + 1);
  pattern = spec.substr(cut + 1);
}

std::string JoinHost(const std::string& directory, const std::string& name) {
  return directory.ends_with('/') ? directory + name : directory + "/" + name;
}

void AddEntry(DirectorySearch& search, const std::string& directory, const std::string& name, USHORT wanted) {
  const std::string host = JoinHost(directory, name);
  struct stat st {};
  if (StatEntry(host, st) != 0) return;  // gone since it was listed
  HostFileInfo info = DescribeFile(st, name, host);
  if (PassesAttributeFilter(info.attributes, wanted)) search.entries.push_back({name, info});
}

USHORT ReadDirectory(const ResolvedPath& path, const std::string& pattern, USHORT wanted,
                     DirectorySearch& search) {
  HostDir dir = OpenHostDir(path.host.c_str());
  if (!dir) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return ERROR_PATH_NOT_FOUND;
    return HostErrorToCode(error);
  }
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (MatchesPattern(pattern, name)) names.emplace_back(name);
  }
  std::sort(names.begin(), names.end());
  if (!path.atRoot()) {
    for (const char* dots : {".", ".."}) {
      if (MatchesPattern(pattern, dots)) AddEntry(search, path.host, dots, wanted);
    }
  }
  for (const std::string& name : names) AddEntry(search, path.host, name, wanted);
  return NO_ERROR;
}

// Writes one entry at `out` in the packed layout: the fixed fields, the
// length byte and the NUL-terminated name.
void WriteEntry(BYTE* out, const SearchEntry& entry) {
  FILEFINDBUF record{};
  record.fdateCreation = entry.info.creationDate;
  record.ftimeCreation = entry.info.creationTime;
  record.fdateLastAccess = entry.info.lastAccessDate;
  record.ftimeLastAccess = entry.info.lastAccessTime;
  record.fdateLastWrite = entry.info.lastWriteDate;
  record.ftimeLastWrite = entry.info.lastWriteTime;
  record.cbFile = Clamp32(entry.info.size);
  record.cbFileAlloc = Clamp32(entry.info.allocated);
  record.attrFile = entry.info.attributes;
  record.cchName = static_cast<UCHAR>(entry.name.size());
  std::memcpy(out, &record, kEntryHeader);
  std::memcpy(out + kEntryHeader, entry.name.c_str(), entry.name.size() + 1);
}

// Hands out up to *pcSearch entries, packed one after the other.
USHORT Deliver(DirectorySearch& search, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch) {
  const USHORT wanted = *pcSearch;
  USHORT delivered = 0;
  size_t offset = 0;
  auto* out = reinterpret_cast<BYTE*>(pfindbuf);
  while (delivered < wanted && search.next < search.entries.size()) {
    const SearchEntry& entry = search.entries[search.next];
    const size_t need = kEntryHeader + entry.name.size() + 1;
    if (offset + need > cbBuf) {
      if (delivered > 0) break;
      *pcSearch = 0;
      return ERROR_BUFFER_OVERFLOW;
    }
    WriteEntry(out + offset, entry);
    offset += need;
    ++delivered;
    ++search.next;
  }
  *pcSearch = delivered;
  return delivered == 0 ? ERROR_NO_MORE_FILES : NO_ERROR;
}

}  // namespace

bool PassesAttributeFilter(USHORT entryAttributes, USHORT wanted) {
  return (entryAttributes & kSpecialBits & ~wanted) == 0;
}

}  // namespace vexlor::kernel

static USHORT FindFirstCall(PCSZ pszFileSpec, PHDIR phdir, USHORT usAttribute, PFILEFINDBUF pfindbuf, USHORT cbBuf,
                            PUSHORT pcSearch, ULONG /*ulReserved*/) {
  using namespace vexlor::kernel;
  if (pszFileSpec == nullptr || phdir == nullptr || pfindbuf == nullptr || pcSearch == nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  if (*pcSearch == 0) return ERROR_INVALID_PARAMETER;
  const USHORT wantedCount = *pcSearch;
  *pcSearch = 0;

  HDIR hdir = *phdir;
  const bool created = hdir == HDIR_CREATE;
  if (created) {
    auto handle = AllocateHandle();
    if (!handle) return ERROR_NO_MORE_SEARCH_HANDLES;
    hdir = *handle;
  } else if (!IsAllocated(hdir)) {
    return ERROR_INVALID_HANDLE;
  }
  SearchTable& table = Searches();
  table.slots[hdir].reset();  // a new search on a handle ends its old one

  std::string directory, pattern;
  SplitSpec(pszFileSpec, directory, pattern);
  ResolvedPath path;
  DirectorySearch search;
  USHORT rc = ResolvePath(Drives(), directory, path);
  if (rc == NO_ERROR) rc = ReadDirectory(path, pattern, usAttribute, search);
  if (rc == NO_ERROR) {
    *pcSearch = wantedCount;
    rc = Deliver(search, pfindbuf, cbBuf, pcSearch);
  }
  if (rc != NO_ERROR && rc != ERROR_BUFFER_OVERFLOW) {
    if (created) ReleaseHandle(hdir);
    return rc;
  }
  table.slots[hdir] = std::move(search);
  *phdir = hdir;
  return rc;
}

USHORT DosFindFirst(PCSZ pszFileSpec, PHDIR phdir, USHORT usAttribute, PFILEFINDBUF pfindbuf, USHORT cbBuf,
                    PUSHORT pcSearch, ULONG ulReserved) {
  const USHORT rc = FindFirstCall(pszFileSpec, phdir, usAttribute, pfindbuf, cbBuf, pcSearch, ulReserved);
  return vexlor::kernel::Traced("DosFindFirst", rc, pszFileSpec, phdir, usAttribute, pfindbuf, cbBuf, pcSearch,
                                ulReserved);
}

static USHORT FindNextCall(HDIR hdir, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch) {
  using namespace vexlor::kernel;
  if (pfindbuf == nullptr || pcSearch == nullptr) return ERROR_INVALID_PARAMETER;
  if (!IsAllocated(hdir) || !Searches().slots[hdir]) return ERROR_INVALID_HANDLE;
  if (*pcSearch == 0) return ERROR_INVALID_PARAMETER;
  return Deliver(*Searches().slots[hdir], pfindbuf, cbBuf, pcSearch);
}

USHORT DosFindNext(HDIR hdir, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch) {
  return vexlor::kernel::Traced("DosFindNext", FindNextCall(hdir, pfindbuf, cbBuf, pcSearch),
                                hdir, pfindbuf, cbBuf, pcSearch);
}

static USHORT FindCloseCall(HDIR hdir) {
  using namespace vexlor::kernel;
  if (!IsAllocated(hdir)) return ERROR_INVALID_HANDLE;
  ReleaseHandle(hdir);
  return NO_ERROR;
}

USHORT DosFindClose(HDIR hdir) {
  return vexlor::kernel::Traced("DosFindClose", FindCloseCall(hdir), hdir);
}
