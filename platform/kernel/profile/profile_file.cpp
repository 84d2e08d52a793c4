/*
 * Reads a profile into memory with the stamp of what was read, and replaces it on disk as a whole,
 * so a reader sees the old or the new text. A writer goes through a fixed order: make the
 * directory, take the lock, read, resolve the symlinks, remove leftover temporaries, then replace.
 * Reading takes no lock, because the rename swaps complete files. Failures come back as a state,
 * false or nothing, with the cause in a reason string or in errno.
 */
#include "platform/kernel/profile/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vexlor::kernel {

namespace {

constexpr int kMaxSymlinks = 40;  // as the host gives up with ELOOP
constexpr mode_t kNewFileMode = 0600;

// A write may take fewer bytes than asked, so the loop goes on with the remainder. A result of 0
// counts as failure, which keeps it from spinning without progress.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A name no user would pick: a leading dot and the program's name.
constexpr std::string_view kTemporaryTag = ".vexlor-";

std::string TemporaryPrefix(std::string_view name) { return "." + std::string(name) + std::string(kTemporaryTag); }

// ".<name>.vexlor-" and six letters or digits, as mkostemp makes them.
bool IsTemporaryName(std::string_view entry, std::string_view name) {
  const std::string prefix = TemporaryPrefix(name);
  // For "profile.ini" the prefix ".profile.ini.vexlor-" has 20 characters, so only names of
  // exactly 26 go on to the check of the last six.
  if (entry.size() != prefix.size() + 6 || !entry.starts_with(prefix)) return false;
  for (char c : entry.substr(prefix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace

std::optional<FileStamp> CurrentProfileStamp(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return FileStamp::Of(st);
}

ProfileFileText ReadProfileFile(const std::filesystem::path& file) {
  ProfileFileText result;
  // Clears the text so that a part-way read never reaches the caller; a stamp already taken stays
  // in the result.
  auto fail = [&](ProfileFileState state, std::string reason) {
    result.state = state;
    result.text.clear();
    result.reason = std::move(reason);
    return result;
  };
  // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer.
  HostFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.valid()) {
    const int error = errno;
    return fail(error == ENOENT ? ProfileFileState::kMissing : ProfileFileState::kUnreadable, std::strerror(error));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return fail(ProfileFileState::kUnreadable, std::strerror(errno));
  // Taken from the open descriptor and before the first read: if the file changes during the read,
  // a later stat differs from this stamp and the file is read again.
  result.stamp = FileStamp::Of(st);
  if (!S_ISREG(st.st_mode)) return fail(ProfileFileState::kRefused, "it is not a regular file");
  if (static_cast<uint64_t>(st.st_size) > kMaxProfileSize) {
    return fail(ProfileFileState::kRefused, "it is larger than " + std::to_string(kMaxProfileSize >> 20) + " MiB");
  }
  result.text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(ProfileFileState::kUnreadable, std::strerror(errno));
    if (n == 0) break;
    result.text.append(buffer, static_cast<size_t>(n));
    // Checked after each append, so the text exceeds the limit by at most one buffer before the
    // read is given up.
    if (result.text.size() > kMaxProfileSize) {  // it grew while it was read
      return fail(ProfileFileState::kRefused, "it is larger than " + std::to_string(kMaxProfileSize >> 20) + " MiB");
    }
  }
  result.state = ProfileFileState::kRead;
  return result;
}

void GiveToDirectoryOwner(int fd, const std::filesystem::path& directory) {
  if (::geteuid() != 0) return;
  struct stat owner {};
  // An empty path is what parent_path gives for a bare file name, and means the current directory.
  if (::stat(directory.empty() ? "." : directory.c_str(), &owner) != 0 || owner.st_uid == 0) return;
  if (::fchown(fd, owner.st_uid, owner.st_gid) != 0) return;  // the file stays root's; it still works
}

bool CreateProfileDirectories(const std::filesystem::path& directory) {
  struct stat st {};
  if (directory.empty() || ::stat(directory.c_str(), &st) == 0) return true;
  // The parent of "/" is "/" itself; without the comparison the recursion would not end there.
  if (directory.has_parent_path() && directory.parent_path() != directory &&
      !CreateProfileDirectories(directory.parent_path())) {
    return false;
  }
  // EEXIST is accepted because another process may have made the directory since the stat above.
  if (::mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) return false;  // as the umask says
  HostFd made(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (made.valid()) GiveToDirectoryOwner(made.get(), directory.parent_path());
  return true;
}

std::filesystem::path XdgDirectory(const char* variable, const char* underHome) {
  const char* xdg = std::getenv(variable);
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    // The entry lies in static storage of the C library; the path built below copies the string
    // out of it.
    const passwd* pw = getpwuid(getuid());
    home = pw != nullptr ? pw->pw_dir : "/";
  }
  return std::filesystem::path(home) / underHome;
}

ProfileLock::ProfileLock(const std::filesystem::path& file) {
  std::filesystem::path lockFile = file;
  lockFile += ".lock";
  // The lock needs a file of its own: the rename puts a new inode under the profile's name, and a
  // flock on the old inode would not hold off a writer that opens the new one.
  fd_ = HostFd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (!fd_.valid()) return;
  GiveToDirectoryOwner(fd_.get(), lockFile.parent_path());
  int rc;
  do {
    // Waits without a time limit until the other holder lets go; a signal only restarts the wait.
    rc = ::flock(fd_.get(), LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  locked_ = rc == 0;
}

ProfileLock::~ProfileLock() {
  // The lock file stays on disk. Unlinking it could leave two writers holding locks on different
  // inodes of the same name.
  if (locked_) ::flock(fd_.get(), LOCK_UN);
}

// Follows the links by hand because rename would replace a symlink itself, not the file it leads
// to.
std::filesystem::path ProfileWriteTarget(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int hops = 0; hops < kMaxSymlinks; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) return target;
    // A relative link counts from the directory that holds it: "cfg/profile.ini" leading to
    // "../p.ini" gives "cfg/../p.ini".
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;  // a loop: the rename below then fails like any write would
}

void RemoveStaleProfileTemporaries(const std::filesystem::path& target) {
  const std::string name = target.filename().string();
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryName(entry->d_name, name)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

std::optional<FileStamp> ReplaceProfileFile(const std::filesystem::path& target, std::string_view text) {
  struct stat old {};
  // The mask drops the file type bits and keeps the permissions: 0100644 becomes 0644.
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  // Beside the target because rename cannot cross file systems. mkostemp overwrites the six X in
  // place, so this string then holds the real name.
  std::string temporary = (directory / (TemporaryPrefix(target.filename().string()) + "XXXXXX")).string();
  HostFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  GiveToDirectoryOwner(fd.get(), directory);
  struct stat written {};
  // The mode is set after the change of owner, which can clear set-id bits. The flush comes before
  // the rename, so the name never leads to text that is not on disk yet, and the stamp is taken
  // after the last write.
  const bool ok = ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0 &&
                  ::fstat(fd.get(), &written) == 0;
  fd.Reset();
  if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
    // Kept across the unlink, which may set errno itself; the caller builds its message from it.
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return std::nullopt;
  }
  HostFd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Makes the rename itself last through a crash. The result is not checked, as the new file is
  // already in place.
  if (dir.valid()) ::fsync(dir.get());
  return FileStamp::Of(written);
}

}  // namespace vexlor::kernel
