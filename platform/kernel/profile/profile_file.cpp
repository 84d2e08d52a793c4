/*
 * Reads the profile file whole, serialises its writers and replaces it by a rename. A reader takes
 * no lock: a rename leaves its open descriptor on the old contents. A writer takes the lock first,
 * then follows symlinks to the real target, clears leftovers beside it and writes the new text
 * there. The stamps returned let a caller tell later whether its copy is still current.
 */
#include "platform/kernel/profile/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vexlor::kernel {

namespace {

constexpr int kMaxSymlinks = 40;  // as the host gives up with ELOOP
constexpr mode_t kNewFileMode = 0600;

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 counts as failure, since retrying it could loop forever.
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// "<name>." and six letters or digits, as mkostemp makes them.
bool IsTemporaryName(std::string_view entry, std::string_view name) {
  // The 7 is the dot and six characters: for "profile.ini" (11) the name "profile.ini.aB3xY9" (18)
  // matches, while "profile.ini.lock" (16) is left alone.
  if (entry.size() != name.size() + 7 || !entry.starts_with(name) || entry[name.size()] != '.') return false;
  for (char c : entry.substr(name.size() + 1)) {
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
  HostFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    result.state = errno == ENOENT ? ProfileFileState::kMissing : ProfileFileState::kUnreadable;
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.state = ProfileFileState::kUnreadable;
    return result;
  }
  // Taken from the open descriptor, so it belongs to the very file read, and before the first
  // read, so a change made meanwhile can still show as a different stamp later.
  result.stamp = FileStamp::Of(st);
  if (st.st_size > 0) result.text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.state = ProfileFileState::kUnreadable;
      result.text.clear();
      return result;
    }
    if (n == 0) break;
    result.text.append(buffer, static_cast<size_t>(n));
  }
  result.state = ProfileFileState::kRead;
  return result;
}

// The lock is on a file of its own because each replacement gives the profile a new inode, and a
// flock on the old one would not hold back the next writer. The wait has no time limit. On failure
// locked_ stays false, which the caller must check.
ProfileLock::ProfileLock(const std::filesystem::path& file) {
  std::filesystem::path lockFile = file;
  lockFile += ".lock";
  fd_ = HostFd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (!fd_.valid()) return;
  int rc;
  do {
    rc = ::flock(fd_.get(), LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  locked_ = rc == 0;
}

ProfileLock::~ProfileLock() {
  if (locked_) ::flock(fd_.get(), LOCK_UN);
}

std::filesystem::path ProfileWriteTarget(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int hops = 0; hops < kMaxSymlinks; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) return target;
    // A relative link counts from the directory that holds it: "/a/b/profile.ini" linking to
    // "../c.ini" gives "/a/b/../c.ini".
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
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
  std::string temporary = target.string() + ".XXXXXX";
  // Made beside the target because rename cannot cross file systems. mkostemp creates it with mode
  // 0600, hence the fchmod below.
  HostFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  struct stat written {};
  // The fsync must precede the rename, or a crash could leave the new name on incomplete data;
  // fstat follows the last write so that the stamp has the final size and time.
  const bool ok = ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0 &&
                  ::fstat(fd.get(), &written) == 0;
  fd.Reset();
  if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  HostFd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The rename has already taken effect, so a failure here is not reported as a failed write.
  if (dir.valid()) ::fsync(dir.get());
  return FileStamp::Of(written);
}

}  // namespace vexlor::kernel
