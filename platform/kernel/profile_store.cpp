/*
 * Reads and changes a profile held as text on disk, keeping no copy of it between calls. A query
 * loads and parses the whole file, looks up what it needs in that temporary document and returns
 * copies. A change goes through Update, which makes the directory, takes the lock, loads the file,
 * lets a callback edit the document and replaces the file if the callback reports a change. The
 * lock is taken before the load and held until the replacement is done.
 */
#include "platform/kernel/profile_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/kernel/host_fd.h"

namespace vexlor::kernel {

namespace {

std::filesystem::path ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative path is passed over as if the variable were unset: XDG_CONFIG_HOME=conf with
  // HOME=/home/u gives /home/u/.config.
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* pw = getpwuid(getuid());
    home = pw != nullptr ? pw->pw_dir : "/";
  }
  return std::filesystem::path(home) / ".config";
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  HostFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (!fd.valid()) return text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    // A signal can interrupt a read before it has moved any bytes; such an attempt is repeated and
    // not taken for the end of the file.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write may take fewer bytes than it was given: if it takes 4096 of 10000, the loop goes on
    // with the remaining 5904.
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Holds the advisory lock of one profile file for its lifetime.
class ProfileLock {
 public:
  explicit ProfileLock(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    // The lock sits on a file of its own because ReplaceFile renames a new file over the profile.
    // A lock on the profile itself would stay with the old inode, and another writer could lock
    // the new one meanwhile.
    fd_ = HostFd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd_.valid()) return;
    int rc;
    do {
      rc = ::flock(fd_.get(), LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    locked_ = rc == 0;
  }
  ~ProfileLock() {
    if (locked_) ::flock(fd_.get(), LOCK_UN);
  }
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  bool locked() const { return locked_; }

 private:
  HostFd fd_;
  bool locked_ = false;
};

// Writes `text` to a temporary file beside `file`, flushes it and renames it
// over `file`, then flushes the directory so that the rename itself lasts.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text) {
  std::string pattern = file.string() + ".XXXXXX";
  // mkostemp fills in the X characters in place, so from here on pattern is the name of the
  // temporary file.
  HostFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.valid()) return false;
  // The flush has to come before the rename; otherwise a crash could leave the profile's name on a
  // file whose contents never reached the disk.
  const bool written = ::fchmod(fd.get(), 0600) == 0 && WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0;
  fd.Reset();
  if (!written || ::rename(pattern.c_str(), file.c_str()) != 0) {
    ::unlink(pattern.c_str());
    return false;
  }
  HostFd dir(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A failed flush does not change the result: the file is already replaced, and false would say
  // that it is unchanged.
  if (dir.valid()) ::fsync(dir.get());
  return true;
}

// The pointer leads into document and lasts no longer than it. ParseProfile merges repeated
// headers, so the first match is the only one.
const ProfileSection* FindSection(const ProfileDocument& document, std::string_view application) {
  auto it = std::find_if(document.begin(), document.end(),
                         [&](const ProfileSection& s) { return s.application == application; });
  return it == document.end() ? nullptr : &*it;
}

const ProfileEntry* FindEntry(const ProfileDocument& document, std::string_view application,
                              std::string_view key) {
  const ProfileSection* section = FindSection(document, application);
  if (section == nullptr) return nullptr;
  auto it = std::find_if(section->entries.begin(), section->entries.end(),
                         [&](const ProfileEntry& e) { return e.key == key; });
  return it == section->entries.end() ? nullptr : &*it;
}

}  // namespace

ProfileStore ProfileStore::User() { return ProfileStore(ConfigHome() / "vexlor" / "profile.ini"); }

ProfileDocument ProfileStore::Load() const { return ParseProfile(ReadWholeFile(file_)); }

std::optional<size_t> ProfileStore::QuerySize(std::string_view application, std::string_view key) const {
  const ProfileDocument document = Load();
  const ProfileEntry* entry = FindEntry(document, application, key);
  if (entry == nullptr) return std::nullopt;
  return entry->value.size();
}

std::optional<std::string> ProfileStore::Read(std::string_view application, std::string_view key) const {
  const ProfileDocument document = Load();
  const ProfileEntry* entry = FindEntry(document, application, key);
  if (entry == nullptr) return std::nullopt;
  return entry->value;
}

std::vector<std::string> ProfileStore::Keys(std::string_view application) const {
  const ProfileDocument document = Load();
  std::vector<std::string> keys;
  if (const ProfileSection* section = FindSection(document, application)) {
    for (const ProfileEntry& entry : section->entries) keys.push_back(entry.key);
  }
  return keys;
}

std::vector<std::string> ProfileStore::Applications() const {
  std::vector<std::string> applications;
  for (const ProfileSection& section : Load()) applications.push_back(section.application);
  return applications;
}

template <typename Change>
bool ProfileStore::Update(Change change) {
  std::error_code ignored;
  // The lock file is created in this directory, so this comes first. The error can be ignored
  // because without the directory the lock cannot be opened and Update returns false.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  ProfileLock lock(file_);
  if (!lock.locked()) return false;
  // A document loaded before the lock was held could lack an entry written in between, and the
  // replacement would then drop that entry.
  ProfileDocument document = Load();
  if (!change(document)) return true;
  return ReplaceFile(file_, FormatProfile(document));
}

bool ProfileStore::Write(std::string_view application, std::string_view key, std::string_view value) {
  return Update([&](ProfileDocument& document) {
    auto section = std::find_if(document.begin(), document.end(),
                                [&](const ProfileSection& s) { return s.application == application; });
    if (section == document.end()) {
      document.push_back({std::string(application), {}});
      // push_back may have moved the sections, and section was the end iterator, so it is set
      // anew.
      section = std::prev(document.end());
    }
    for (ProfileEntry& entry : section->entries) {
      if (entry.key == key) {
        entry.value = value;
        return true;
      }
    }
    section->entries.push_back({std::string(key), std::string(value)});
    return true;
  });
}

bool ProfileStore::DeleteKey(std::string_view application, std::string_view key) {
  return Update([&](ProfileDocument& document) {
    for (ProfileSection& section : document) {
      if (section.application != application) continue;
      const size_t erased =
          std::erase_if(section.entries, [&](const ProfileEntry& e) { return e.key == key; });
      // A section that loses its last entry stays in the document, but FormatProfile leaves it out
      // of the file.
      return erased > 0;
    }
    return false;
  });
}

bool ProfileStore::DeleteApplication(std::string_view application) {
  return Update([&](ProfileDocument& document) {
    return std::erase_if(document, [&](const ProfileSection& s) { return s.application == application; }) > 0;
  });
}

}  // namespace vexlor::kernel
