// Directory searches behind DosFindFirst, DosFindNext and DosFindClose.
// A search takes its snapshot of the directory's names when it starts and
// hands the entries out in order: "." and ".." first (never at a drive
// root), then the names in byte order.  An entry is looked up (relative to
// the open directory) only when it is handed out, or when its type is
// needed for the attribute filter and the directory did not report it; an
// entry gone by then is passed over.  A search of the same directory with
// the same pattern in the same file epoch, the directory unchanged (same
// inode, modification and change times), takes over the names and
// look-ups of the search that ended before it instead of reading the
// directory again: the Open File dialog's two lists read it once.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kernel/files/file_attributes.h"
#include "platform/kernel/host_dir.h"

namespace vexlor::kernel {

struct SearchEntry {
  std::string name;
  unsigned char type = 0;  // the directory's d_type (DT_UNKNOWN: not told)
  bool described = false;  // `info` holds the look-up's result
  HostFileInfo info;
};

// What a later search must match to take over a search's snapshot.
struct SnapshotKey {
  std::string host;     // the directory's host path
  std::string pattern;  // the search pattern
  uint64_t epoch = 0;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  bool operator==(const SnapshotKey& o) const {
    return host == o.host && pattern == o.pattern && epoch == o.epoch && device == o.device && inode == o.inode &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

struct DirectorySearch {
  std::vector<SearchEntry> entries;
  size_t next = 0;
  USHORT wanted = 0;  // the attribute filter of the search
  HostDir dir;        // the directory the entries are looked up in
  SnapshotKey key;
  bool takenOver = false;  // the entries came from an earlier search
};

// An entry passes the attribute filter when every hidden, system and
// directory bit it has is asked for; normal files always pass.
bool PassesAttributeFilter(USHORT entryAttributes, USHORT wanted);

// Hands out up to *pcSearch of the search's next entries, packed one after
// the other into the cbBuf bytes at `out`: each entry's fixed fields, its
// name's length byte and its NUL-terminated name.  Sets *pcSearch to the
// count packed; ERROR_BUFFER_OVERFLOW (count 0) when the next entry does not
// fit at all (it stays the next), ERROR_NO_MORE_FILES when none is left.
USHORT DeliverEntries(DirectorySearch& search, BYTE* out, USHORT cbBuf, USHORT* pcSearch);

}  // namespace vexlor::kernel
