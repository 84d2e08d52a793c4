#include "platform/kernel/file_table.h"

#include <map>

namespace vexlor::kernel {

namespace {

constexpr HFILE kFirstHandle = 3;  // 0 to 2 are the standard handles of the original platform
constexpr HFILE kLastHandle = 0xFFFE;

struct FileTable {
  std::map<HFILE, std::unique_ptr<OpenFile>> open;
  HFILE next = kFirstHandle;
  // The file found last: a dump reads one file line after line.
  HFILE lastHandle = 0;
  OpenFile* last = nullptr;
};

FileTable& Files() {
  static FileTable table;
  return table;
}

}  // namespace

HFILE AddFile(std::unique_ptr<OpenFile> file) {
  FileTable& table = Files();
  if (table.open.size() >= static_cast<size_t>(kLastHandle - kFirstHandle + 1)) return 0;
  while (table.open.contains(table.next)) {
    table.next = table.next == kLastHandle ? kFirstHandle : static_cast<HFILE>(table.next + 1);
  }
  const HFILE handle = table.next;
  table.next = table.next == kLastHandle ? kFirstHandle : static_cast<HFILE>(table.next + 1);
  table.open.emplace(handle, std::move(file));
  return handle;
}

OpenFile* FindFile(HFILE handle) {
  FileTable& table = Files();
  if (table.last != nullptr && table.lastHandle == handle) return table.last;
  auto it = table.open.find(handle);
  if (it == table.open.end()) return nullptr;
  table.lastHandle = handle;
  table.last = it->second.get();
  return table.last;
}

bool RemoveFile(HFILE handle) {
  FileTable& table = Files();
  if (table.lastHandle == handle) table.last = nullptr;
  return table.open.erase(handle) > 0;
}

}  // namespace vexlor::kernel
