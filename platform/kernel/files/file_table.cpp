/*
 * Hands out and takes back slots of the one global table, where a handle is its slot's index and
 * `count` tracks the filled slots.
 */
#include "platform/kernel/files/file_table.h"

namespace vexlor::kernel {

namespace {

constexpr HFILE kFirstHandle = 3;
constexpr HFILE kLastHandle = 0xFFFE;

HFILE After(HFILE handle) { return handle == kLastHandle ? kFirstHandle : static_cast<HFILE>(handle + 1); }

}  // namespace

HFILE AddFile(std::unique_ptr<OpenFile> file) {
  FileTable& table = fileTable;
  // At most 0xFFFC files fit. Without this check the search below would circle a full table
  // forever.
  if (table.count >= static_cast<size_t>(kLastHandle - kFirstHandle + 1)) return 0;
  while (table.slots[table.next]) table.next = After(table.next);
  const HFILE handle = table.next;
  table.next = After(table.next);
  table.slots[handle] = std::move(file);
  ++table.count;
  return handle;
}

bool RemoveFile(HFILE handle) {
  FileTable& table = fileTable;
  if (!table.slots[handle]) return false;
  table.slots[handle].reset();
  --table.count;
  return true;
}

}  // namespace vexlor::kernel
