#include "platform/kernel/file_table.h"

#include <vector>

namespace vexlor::kernel {

namespace {

constexpr HFILE kFirstHandle = 3;  // 0 to 2 are the standard handles of the original platform
constexpr HFILE kLastHandle = 0xFFFE;

// One slot per possible handle: a look-up that misses the file found last
// is still one index, however many files are open and in whatever order
// they are used (a printout reads the dump file and writes the device line
// after line).
struct FileTable {
  std::vector<std::unique_ptr<OpenFile>> slots = std::vector<std::unique_ptr<OpenFile>>(kLastHandle + 1);
  size_t count = 0;
  HFILE next = kFirstHandle;
};

FileTable& Files() {
  static FileTable table;
  return table;
}

HFILE After(HFILE handle) { return handle == kLastHandle ? kFirstHandle : static_cast<HFILE>(handle + 1); }

}  // namespace

HFILE AddFile(std::unique_ptr<OpenFile> file) {
  FileTable& table = Files();
  if (table.count >= static_cast<size_t>(kLastHandle - kFirstHandle + 1)) return 0;
  while (table.slots[table.next]) table.next = After(table.next);
  const HFILE handle = table.next;
  table.next = After(table.next);
  table.slots[handle] = std::move(file);
  ++table.count;
  return handle;
}

OpenFile* FindFileInTable(HFILE handle) {
  if (handle > kLastHandle) return nullptr;
  OpenFile* file = Files().slots[handle].get();
  if (file != nullptr) lastFoundFile = {handle, file};
  return file;
}

bool RemoveFile(HFILE handle) {
  if (lastFoundFile.handle == handle) lastFoundFile = {};
  FileTable& table = Files();
  if (handle > kLastHandle || !table.slots[handle]) return false;
  table.slots[handle].reset();
  --table.count;
  return true;
}

}  // namespace vexlor::kernel
