// The host side of the profile file: reading it with the identity of what
// was read, the advisory lock of a writer, and the atomic replacement.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/host_fd.h"

namespace vexlor::kernel {

// What tells one version of the file from another: a rewrite (a rename of
// a new file) changes the inode, an edit in place the size or the time.
struct ProfileFileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long mtimeSeconds = 0;
  long mtimeNanoseconds = 0;
  bool operator==(const ProfileFileIdentity&) const = default;
};

enum class ProfileFileState { kMissing, kRead, kUnreadable };

struct ProfileFileText {
  ProfileFileState state = ProfileFileState::kMissing;
  ProfileFileIdentity identity;  // for kRead
  std::string text;              // for kRead
};

// The identity of the file as it is now (symlinks followed), or nothing
// when it cannot be looked at.
std::optional<ProfileFileIdentity> CurrentProfileIdentity(const std::filesystem::path& file);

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
// mode of the one it replaces (0600 when there was none).  The identity of
// the new file, or nothing when it could not be written (`target` is then
// unchanged).
std::optional<ProfileFileIdentity> ReplaceProfileFile(const std::filesystem::path& target, std::string_view text);

}  // namespace vexlor::kernel
