// A folder of the fuzz target's own under the temporary directory, for the
// files it writes its inputs to; removed with its contents when the process
// ends normally.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class ScratchDirectory {
 public:
  // "vexlor-fuzz-<tag>-XXXXXX"; a target that cannot make it cannot run.
  explicit ScratchDirectory(std::string_view tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("vexlor-fuzz-" + std::string(tag) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
