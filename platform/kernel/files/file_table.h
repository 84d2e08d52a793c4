// The open files behind 16-bit handles.  Handles are handed out in turn
// (3 to 0xFFFE), so a handle that was just closed is refused for a long
// while instead of reaching the next file opened.  0xFFFF is never a handle.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/kernel/devices/devices.h"
#include "platform/kernel/files/read_ahead.h"
#include "platform/kernel/files/stream_spool.h"
#include "platform/kernel/host_fd.h"
#include "pm/types.h"

namespace vexlor::kernel {

// regular: regular files and block devices, read by position;
// stream: pipes, sockets, character devices, output devices.
enum class FileKind { kRegular, kStream };

struct OpenFile {
  HostFd fd;
  FileKind kind = FileKind::kRegular;
  std::string host;         // the host path it was opened by
  std::string name;         // its own name, for the attribute bits
  bool readable = true;
  bool writable = false;
  uint64_t position = 0;    // the file pointer, kept here, not in the host
  ReadAhead readAhead;
  std::unique_ptr<BufferedOutput> output;  // a write-only open: the device written to
  // The file's status as the current file epoch first saw it: asking again
  // within the epoch costs nothing.
  uint64_t statEpoch = 0;
  struct stat status {};
  uint64_t size = 0;  // the size that epoch saw: a block device's capacity too
  // A stream read through a spool: `fd` is the spool's, and the file is
  // regular (stream_spool.h).
  std::unique_ptr<StreamSpool> spool;
};

// One slot per possible handle value, so that finding a file is one index
// however many files are open and in whatever order they are used (a
// printout reads the dump file and writes the device line after line).
struct FileTable {
  std::array<std::unique_ptr<OpenFile>, 0x10000> slots;
  size_t count = 0;
  HFILE next = 3;  // 0 to 2 are the standard handles of the original platform
};
inline FileTable fileTable;

// 0 when every handle is in use.
HFILE AddFile(std::unique_ptr<OpenFile> file);
bool RemoveFile(HFILE handle);

static_assert(sizeof(HFILE) == 2, "every handle value has its slot");
inline OpenFile* FindFile(HFILE handle) { return fileTable.slots[handle].get(); }

}  // namespace vexlor::kernel
