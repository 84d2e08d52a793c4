// The user profile: raw byte values under (application, key) names, kept in
// a text file (format in profile_text.h and docs/profile.md).
//
// Every query reads the file afresh, so a value written by another running
// instance is seen at once.  Every change is a read-modify-write under an
// advisory lock (flock on "<file>.lock"), written to a temporary file in the
// same directory, flushed and renamed over the old file: two writers lose
// nothing and a crash leaves either the old or the new file, never a torn
// one.  A damaged file is read as far as it is sound; no call fails because
// of its contents.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_text.h"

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
  ProfileDocument Load() const;
  // Applies `change` to the current contents under the lock and writes the
  // result when `change` reports that it changed something.
  template <typename Change>
  bool Update(Change change);

  std::filesystem::path file_;
};

}  // namespace vexlor::kernel
