// Memory figures the benchmarks print, read from /proc.
#pragma once

#include <cstdio>
#include <string>

namespace bench_files {

// The figure of a "Name: value kB" line of a /proc file, in KiB; -1 when the
// file or the line is not there.
inline long ProcKiB(const char* path, const char* name) {
  FILE* f = std::fopen(path, "r");
  if (f == nullptr) return -1;
  const std::string format = std::string(name) + ": %ld";
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::sscanf(line, format.c_str(), &kib) == 1) break;
  std::fclose(f);
  return kib;
}

// The peak resident memory of this process.
inline long PeakKiB() { return ProcKiB("/proc/self/status", "VmHWM"); }

// The system's page cache.
inline long CachedKiB() { return ProcKiB("/proc/meminfo", "Cached"); }

}  // namespace bench_files
