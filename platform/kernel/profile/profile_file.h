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

// kRefused: the profile is something else than a regular file (a FIFO, a
// device, a directory) or larger than kMaxProfileSize; it is treated as
// damaged, neither read nor ever replaced.
enum class ProfileFileState { kMissing, kRead, kUnreadable, kRefused };

// The largest profile that is read.
inline constexpr size_t kMaxProfileSize = 64u << 20;

struct ProfileFileText {
  ProfileFileState state = ProfileFileState::kMissing;
  FileStamp stamp;     // for kRead and kRefused
  std::string text;    // for kRead
  std::string reason;  // for kRefused and kUnreadable: why, for the user
};

// The stamp of the file as it is now (symlinks followed), or nothing
// when it cannot be looked at.
std::optional<FileStamp> CurrentProfileStamp(const std::filesystem::path& file);

// The whole file.  kMissing only when there is no such file; any other
// failure to open or read it, part-way included, is kUnreadable.  Nothing
// here waits: a FIFO is refused without waiting for a writer.
ProfileFileText ReadProfileFile(const std::filesystem::path& file);

// Holds the advisory lock of one profile file ("<file>.lock", never
// followed when it is a symlink) for its lifetime.  A lock file it creates
// belongs to the owner of its directory (see GiveToDirectoryOwner).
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

// Files the store creates belong to the owner of the directory they are
// created in: when the program runs as root (sudo) in a user's directory,
// the user keeps the profile.  Does nothing when not running as root.
void GiveToDirectoryOwner(int fd, const std::filesystem::path& directory);

// Creates `directory` and the missing directories above it, each owned as
// GiveToDirectoryOwner says.  False, with errno, when one cannot be made.
bool CreateProfileDirectories(const std::filesystem::path& directory);

// An XDG base directory: $variable when it is an absolute path, else
// underHome in the user's home ($HOME, else the password entry's).
std::filesystem::path XdgDirectory(const char* variable, const char* underHome);

// Removes the temporary files (".<name>.vexlor-XXXXXX") that a writer
// killed part-way left beside `target`; nothing else is ever removed.  Only
// to be called under the lock: a writer creates its temporary file only
// while it holds the lock.
void RemoveStaleProfileTemporaries(const std::filesystem::path& target);

// Writes `text` to a temporary file beside `target`, flushes it and renames
// it over `target`, then flushes the directory.  The new file keeps the
// mode of the one it replaces (0600 when there was none).  The stamp of
// the new file, or nothing, with errno, when it could not be written
// (`target` is then unchanged).
std::optional<FileStamp> ReplaceProfileFile(const std::filesystem::path& target, std::string_view text);

}  // namespace vexlor::kernel
