// Directory searches behind DosFindFirst, DosFindNext and DosFindClose.
// A search takes its snapshot of the directory when it starts and hands the
// entries out in order: "." and ".." first (never at a drive root), then
// the names in byte order.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/files/file_attributes.h"

namespace vexlor::kernel {

struct SearchEntry {
  std::string name;
  HostFileInfo info;
};

struct DirectorySearch {
  std::vector<SearchEntry> entries;
  size_t next = 0;
};

// An entry passes the attribute filter when every hidden, system and
// directory bit it has is asked for; normal files always pass.
bool PassesAttributeFilter(USHORT entryAttributes, USHORT wanted);

}  // namespace vexlor::kernel
