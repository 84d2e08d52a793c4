/*
 * Reads a directory into a sorted snapshot and hands its entries out in portions, as many per call
 * as the caller's count and buffer allow. DosFindFirst picks the handle, reads the directory and
 * stores the search in the handle's slot; DosFindNext goes on from the position kept there until
 * DosFindClose ends the search. Attributes are looked up and filtered at delivery, not while
 * reading. The handles share one table, which also keeps the entries of the search that ended
 * last, so that the next search with the same key need not list the directory again.
 */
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
#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/name_pattern.h"
#include "platform/kernel/host_dir.h"
#include "platform/kernel/host_errors.h"
#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

// An entry with one of these bits is left out unless the caller asked for that bit; its other
// attributes play no part.
constexpr USHORT kSpecialBits = FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;
constexpr size_t kSearchHandles = 64;           // HDIR_SYSTEM and the created ones
// Entries are spaced by this size and not by sizeof, because the name behind the fixed fields
// takes only its own length and a NUL.
constexpr size_t kEntryHeader = offsetof(FILEFINDBUF, achName);

// The search handles: slot HDIR_SYSTEM always exists; the others are made
// by HDIR_CREATE.
struct SearchTable {
  std::array<std::optional<DirectorySearch>, kSearchHandles> slots;
  // Kept apart from the slots, since a handle can be allocated and hold no search, as HDIR_SYSTEM
  // does before its first one.
  std::array<bool, kSearchHandles> allocated{};
  // The search that ended last, for the next search of its directory in
  // the same epoch; kept for one such search only.
  std::optional<DirectorySearch> ended;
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

// Ends the handle's search; its snapshot stays for the next search of the
// same directory unless it was itself taken over.
void EndSearch(HDIR hdir) {
  SearchTable& table = Searches();
  std::optional<DirectorySearch>& slot = table.slots[hdir];
  if (!slot) return;
  // The older snapshot goes even when this search leaves none, so a listing is never passed on
  // more than once.
  table.ended.reset();
  if (!slot->takenOver) {
    // Only the entries are of use later; a search that takes them over opens the directory itself.
    slot->dir.reset();
    table.ended = std::move(slot);
  }
  // Moving from an optional leaves it engaged, so without this reset FindNextCall would still find
  // a search here.
  slot.reset();
}

void ReleaseHandle(HDIR hdir) {
  EndSearch(hdir);
  if (hdir != HDIR_SYSTEM) Searches().allocated[hdir] = false;
}

// Splits a search name into the directory part and the pattern.
void SplitSpec(std::string_view spec, std::string& directory, std::string& pattern) {
  size_t cut = spec.find_last_of("\\/");
  // Without a separator the colon ends the directory part: "A:*.TXT" gives "A:" and "*.TXT", a
  // search in the current directory of A:.
  if (cut == std::string_view::npos && spec.size() >= 2 && spec[1] == ':') cut = 1;
  if (cut == std::string_view::npos) {
    directory = ".";
    pattern = spec;
    return;
  }
  // The separator stays with the directory: "C:\*" gives "C:\", the root, where "C:" alone would
  // mean the current directory.
  directory = spec.substr(0, cut + 1);
  pattern = spec.substr(cut + 1);
}

// Looks the entry up once; false when it has gone since it was listed.
bool Describe(DirectorySearch& search, SearchEntry& entry) {
  // The result stays in the entry, so one that did not fit the buffer is not looked up again on
  // the next call, nor is one in a snapshot taken over.
  if (entry.described) return true;
  if (!search.dir) return false;
  const int fd = dirfd(search.dir.get());
  struct stat st {};
  if (StatEntryAt(fd, entry.name.c_str(), st) != 0) return false;
  entry.info = DescribeFileAt(st, fd, entry.name.c_str());
  entry.described = true;
  return true;
}

// Whether the entry is one to hand out; entries whose type the directory
// reported are filtered without a look-up.
bool Wanted(DirectorySearch& search, SearchEntry& entry) {
  if (!entry.described) {
    const int known = AttributesFromType(entry.type, entry.name);
    // A known type can only rule an entry out here. One that passes is still looked up, because
    // its size and dates are needed, and is then filtered by its full attributes.
    if (known >= 0 && !PassesAttributeFilter(static_cast<USHORT>(known), search.wanted)) return false;
    if (!Describe(search, entry)) return false;
  }
  return PassesAttributeFilter(entry.info.attributes, search.wanted);
}

USHORT ReadDirectory(const ResolvedPath& path, const std::string& pattern, USHORT wanted,
                     DirectorySearch& search) {
  HostDir dir = OpenHostDir(path.host.c_str());
  if (!dir) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return ERROR_PATH_NOT_FOUND;
    return HostErrorToCode(error);
  }
  struct stat st {};
  if (::fstat(dirfd(dir.get()), &st) != 0) return HostErrorToCode(errno);
  // The times are taken before the names are read, so a change made during the reading can show up
  // as a different key on the next search.
  search.key = SnapshotKey{path.host, pattern, CurrentFileEpoch(), st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
  search.wanted = wanted;
  search.dir = std::move(dir);
  std::optional<DirectorySearch>& ended = Searches().ended;
  // The key holds the pattern but not the wanted attributes. The entries are stored unfiltered, so
  // a snapshot made for plain files also serves a search that wants directories.
  if (ended && ended->key == search.key) {
    search.entries = std::move(ended->entries);
    search.takenOver = true;
    ended.reset();
    return NO_ERROR;
  }
  // Sorted as (name, type) pairs, which move cheaply; the entries are made
  // after.
  std::vector<std::pair<std::string, unsigned char>> names;
  while (const dirent* entry = readdir(search.dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (MatchesPattern(pattern, name)) names.emplace_back(name, entry->d_type);
  }
  // The order is by byte value, so "B.TXT" comes before "a.txt".
  std::sort(names.begin(), names.end());
  search.entries.reserve(names.size() + 2);
  // The dot entries were skipped above and go in front here, whatever the sort order. A drive's
  // root gets none, as nothing lies above it on the drive.
  if (!path.atRoot()) {
    for (const char* dots : {".", ".."}) {
      if (MatchesPattern(pattern, dots)) search.entries.push_back({dots, DT_UNKNOWN, false, {}});
    }
  }
  for (auto& [name, type] : names) search.entries.push_back({std::move(name), type, false, {}});
  return NO_ERROR;
}

// Writes one entry at `out` in the packed layout: the fixed fields, the
// length byte and the NUL-terminated name.
void WriteEntry(BYTE* out, const SearchEntry& entry) {
  // The record is filled in locally and copied as bytes, since an entry can start at any offset in
  // the caller's buffer.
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
  // The length leaves out the NUL, which is copied along with the name below.
  record.cchName = static_cast<UCHAR>(entry.name.size());
  std::memcpy(out, &record, kEntryHeader);
  std::memcpy(out + kEntryHeader, entry.name.c_str(), entry.name.size() + 1);
}

}  // namespace

bool PassesAttributeFilter(USHORT entryAttributes, USHORT wanted) {
  // A hidden directory passes only when both FILE_HIDDEN and FILE_DIRECTORY are wanted. Wanting a
  // bit adds entries and never excludes those without it.
  return (entryAttributes & kSpecialBits & ~wanted) == 0;
}

USHORT DeliverEntries(DirectorySearch& search, BYTE* out, USHORT cbBuf, USHORT* pcSearch) {
  // The count serves both ways: entries wanted on the way in, entries delivered on the way out.
  const USHORT wanted = *pcSearch;
  USHORT delivered = 0;
  size_t offset = 0;
  while (delivered < wanted && search.next < search.entries.size()) {
    SearchEntry& entry = search.entries[search.next];
    if (!Wanted(search, entry)) {
      // Entries filtered out or gone from the disk are passed for good and do not count towards
      // the number wanted.
      ++search.next;
      continue;
    }
    // Names of 5 and 4 bytes need two headers and 6 + 5 = 11 bytes; with one byte less, only the
    // first is delivered.
    const size_t need = kEntryHeader + entry.name.size() + 1;
    if (offset + need > cbBuf) {
      // The position has not moved, so the entry that did not fit comes first in the next call. If
      // it was the first of this call, the caller gets an overflow and can try again with a larger
      // buffer.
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
  // A short count is still a success: asking for 10 with 3 left returns NO_ERROR and 3, and the
  // call after that returns ERROR_NO_MORE_FILES.
  return delivered == 0 ? ERROR_NO_MORE_FILES : NO_ERROR;
}

}  // namespace vexlor::kernel

static USHORT FindFirstCall(PCSZ pszFileSpec, PHDIR phdir, USHORT usAttribute, PFILEFINDBUF pfindbuf, USHORT cbBuf,
                            PUSHORT pcSearch, ULONG /*ulReserved*/) {
  using namespace vexlor::kernel;
  if (pszFileSpec == nullptr || phdir == nullptr || pfindbuf == nullptr || pcSearch == nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  if (*pcSearch == 0) return ERROR_INVALID_PARAMETER;
  // The count is saved and then cleared, so the failures from here on report zero entries.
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
  // This comes before the directory is read, so the snapshot it leaves can serve the very search
  // that starts here. The old search is gone even if the new one fails.
  EndSearch(hdir);  // a new search on a handle ends its old one

  std::string directory, pattern;
  SplitSpec(pszFileSpec, directory, pattern);
  ResolvedPath path;
  DirectorySearch search;
  USHORT rc = ResolvePath(Drives(), directory, path);
  if (rc == NO_ERROR) rc = ReadDirectory(path, pattern, usAttribute, search);
  if (rc == NO_ERROR) {
    *pcSearch = wantedCount;
    rc = DeliverEntries(search, reinterpret_cast<BYTE*>(pfindbuf), cbBuf, pcSearch);
  }
  // An overflow keeps the search and the handle, so that DosFindNext can go on with a larger
  // buffer. After other errors a handle created here is released and *phdir stays as it was, while
  // a handle the caller brought remains allocated with no search.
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
  // An allocated handle whose last DosFindFirst failed has an empty slot and is refused too.
  if (!IsAllocated(hdir) || !Searches().slots[hdir]) return ERROR_INVALID_HANDLE;
  // A count of zero has to be caught here: DeliverEntries would deliver nothing and report the end
  // of the search.
  if (*pcSearch == 0) return ERROR_INVALID_PARAMETER;
  return DeliverEntries(*Searches().slots[hdir], reinterpret_cast<BYTE*>(pfindbuf), cbBuf, pcSearch);
}

USHORT DosFindNext(HDIR hdir, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch) {
  return vexlor::kernel::Traced("DosFindNext", FindNextCall(hdir, pfindbuf, cbBuf, pcSearch),
                                hdir, pfindbuf, cbBuf, pcSearch);
}

static USHORT FindCloseCall(HDIR hdir) {
  using namespace vexlor::kernel;
  if (!IsAllocated(hdir)) return ERROR_INVALID_HANDLE;
  // HDIR_SYSTEM loses its search but stays allocated, so it can be closed repeatedly and used
  // again.
  ReleaseHandle(hdir);
  return NO_ERROR;
}

USHORT DosFindClose(HDIR hdir) {
  return vexlor::kernel::Traced("DosFindClose", FindCloseCall(hdir), hdir);
}
