#include "platform/kernel/file_table.h"

#include <map>

namespace vexlor::kernel {

namespace {

constexpr HFILE kFirstHandle = 3;  // 0 to 2 are the standard handles of the original platform
constexpr HFILE kLastHandle = 0xFFFE;

struct FileTable {
  std::map<HFILE, std::unique_ptr<OpenFile>> open;
  HFILE next = kFirstHandle;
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

OpenFile* FindFileInTable(HFILE handle) {
  FileTable& table = Files();
  auto it = table.open.find(handle);
  if (it == table.open.end()) return nullptr;
  lastFoundFile = {handle, it->second.get()};
  return lastFoundFile.file;
}

bool RemoveFile(HFILE handle) {
  if (lastFoundFile.handle == handle) lastFoundFile = {};
  return Files().open.erase(handle) > 0;
}

}  // namespace vexlor::kernel
