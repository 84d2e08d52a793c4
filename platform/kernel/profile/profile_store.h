// The user profile: raw byte values under (application, key) names, kept in
// a text file (format in profile_text.h and docs/profile.md).
//
// Every query looks at the file (one stat) and parses it again only when it
// changed (inode, size or modification time), so a value written by another
// running instance is seen at once while repeated queries cost no parsing.
// Every change is a read-modify-write under an advisory lock (flock on
// "<file>.lock", never followed when it is a symlink), written to a
// temporary file beside the file written, flushed and renamed over it: two
// writers lose nothing and a crash leaves either the old or the new file,
// never a torn one; temporary files that a killed writer left are removed by
// the next writer.  A profile that is a symlink is written through to its
// target, which keeps its mode like any rewritten file.  A damaged file is
// read as far as it is sound; no call fails because of its contents.  A file
// that exists but cannot be read is never replaced: writes fail instead.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile/profile_text.h"

namespace vexlor::kernel {

class ProfileStore {
 public:
  explicit ProfileStore(std::filesystem::path file) : file_(std::move(file)) {}

  // The user's profile: $XDG_CONFIG_HOME/vexlor/profile.ini, or
  // ~/.config/vexlor/profile.ini when XDG_CONFIG_HOME is unset, empty or
  // not absolute.  The environment is read at each call.
  static ProfileStore User();

  const std::filesystem::path& path() const { return file_; }

  // The size in bytes of the value, or nothing when there is no such entry.
  std::optional<size_t> QuerySize(std::string_view application, std::string_view key) const;
  std::optional<std::string> Read(std::string_view application, std::string_view key) const;
  std::vector<std::string> Keys(std::string_view application) const;  // in file order
  std::vector<std::string> Applications() const;                      // in file order

  // Creates or replaces the entry; creates the file and its directory.
  // False when the file could not be written (it is then unchanged).
  bool Write(std::string_view application, std::string_view key, std::string_view value);
  // Removing what does not exist succeeds and writes nothing.
  bool DeleteKey(std::string_view application, std::string_view key);
  bool DeleteApplication(std::string_view application);

 private:
  struct Snapshot;
  // The parsed file as it is now, or nothing when it exists but cannot be
  // read.  A file that does not exist is an empty snapshot.
  std::shared_ptr<const Snapshot> Load() const;
  std::shared_ptr<const Snapshot> LoadAfresh() const;
  // Applies `change` to the current contents under the lock and writes the
  // result when `change` reports that it changed something.
  template <typename Change>
  bool Update(Change change);

  std::filesystem::path file_;
};

}  // namespace vexlor::kernel
