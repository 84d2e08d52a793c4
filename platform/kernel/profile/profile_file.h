// The host side of the profile file: reading it with the stamp of what
// was read, the advisory lock of a writer, and the atomic replacement.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/file_stamp.h"
#include "platform/kernel/host_fd.h"

namespace vexlor::kernel {

enum class ProfileFileState { kMissing, kRead, kUnreadable };

struct ProfileFileText {
  ProfileFileState state = ProfileFileState::kMissing;
  FileStamp stamp;     // for kRead
  std::string text;    // for kRead
};

// The stamp of the file as it is now (symlinks followed), or nothing
// when it cannot be looked at.
std::optional<FileStamp> CurrentProfileStamp(const std::filesystem::path& file);

// The whole file.  kMissing only when there is no such file; any other
// failure to open or read it, part-way included, is kUnreadable.
ProfileFileText ReadProfileFile(const std::filesystem::path& file);

// Holds the advisory lock of one profile file ("<file>.lock", never
// followed when it is a symlink) for its lifetime.
class ProfileLock {
 public:
  explicit ProfileLock(const std::filesystem::path& file);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  bool locked() const { return locked_; }

 private:
  HostFd fd_;
  bool locked_ = false;
};

// The file that a write replaces: `file` itself, or the file its symlinks
// lead to (which need not exist yet).
std::filesystem::path ProfileWriteTarget(const std::filesystem::path& file);

// Removes the temporary files ("<target>.XXXXXX") that a writer killed
// part-way left beside `target`.  Only to be called under the lock: a
// writer creates its temporary file only while it holds the lock.
void RemoveStaleProfileTemporaries(const std::filesystem::path& target);

// Writes `text` to a temporary file beside `target`, flushes it and renames
// it over `target`, then flushes the directory.  The new file keeps the
// mode of the one it replaces (0600 when there was none).  The stamp of
// the new file, or nothing when it could not be written (`target` is then
// unchanged).
std::optional<FileStamp> ReplaceProfileFile(const std::filesystem::path& target, std::string_view text);

}  // namespace vexlor::kernel
