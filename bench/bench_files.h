// What the benchmarks that time whole runs share: the median of their
// rounds, and the large files they read, written from random bytes (no
// pattern for the branch predictor to learn) and read once into the page
// cache before timing.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace bench_files {

// The median of the rounds; -1 when there are none.
inline double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline void WriteRandomFile(const std::filesystem::path& file, uint64_t bytes) {
  std::mt19937_64 random(0x5eed);
  std::vector<uint64_t> block(1 << 17);  // 1 MiB
  const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (fd < 0) std::exit(1);
  for (uint64_t done = 0; done < bytes; done += block.size() * 8) {
    for (uint64_t& w : block) w = random();
    const size_t n = static_cast<size_t>(std::min<uint64_t>(block.size() * 8, bytes - done));
    if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) std::exit(1);
  }
  ::close(fd);
}

inline void WarmCache(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  std::vector<char> buffer(1 << 20);
  while (::read(fd, buffer.data(), buffer.size()) > 0) {
  }
  ::close(fd);
}

// The file's pages written out and dropped from the page cache, so that
// the next read comes from the disk.
inline void DropPages(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

}  // namespace bench_files
