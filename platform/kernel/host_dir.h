// An owned host directory stream, closed when its owner goes.
#pragma once

#include <dirent.h>

#include <memory>

namespace vexlor::kernel {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using HostDir = std::unique_ptr<DIR, DirCloser>;

inline HostDir OpenHostDir(const char* path) { return HostDir(opendir(path)); }

}  // namespace vexlor::kernel
