/*
 * Copies a pipe or socket into a temporary file as its bytes arrive, so that they can be read by
 * position. Start makes the source non-blocking, creates the spool and does a first Take; later
 * calls to Take append at size_ until the stream ends. The caller owns the spool descriptor and
 * passes it to each Take, while the StreamSpool owns the source.
 */
#include "platform/kernel/files/stream_spool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace vexlor::kernel {

namespace {

// An unlinked temporary file in the first directory that takes one, else
// an anonymous memory file.
HostFd MakeSpoolFile(int& error) {
  std::vector<std::string> dirs;
  if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') dirs.emplace_back(tmp);
  dirs.emplace_back("/var/tmp");
  dirs.emplace_back("/tmp");
  for (const std::string& dir : dirs) {
    // O_TMPFILE gives the file no name, so its space is freed once the last descriptor closes.
    HostFd fd(::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (fd.valid()) return fd;
    error = errno;
  }
  HostFd fd(::memfd_create("vexlor-stream", MFD_CLOEXEC));
  if (!fd.valid()) error = errno;
  return fd;
}

bool WriteAllAt(int fd, const char* data, size_t count, uint64_t at) {
  // pwrite may store less than asked, so the loop goes on from where it stopped.
  while (count > 0) {
    const ssize_t n = ::pwrite(fd, data, count, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    count -= static_cast<size_t>(n);
    at += static_cast<uint64_t>(n);
  }
  return true;
}

}  // namespace

bool IsSpooledStream(unsigned mode) { return S_ISFIFO(mode) || S_ISSOCK(mode); }

std::unique_ptr<StreamSpool> StreamSpool::Start(HostFd source, HostFd& spool, int& error) {
  const int flags = ::fcntl(source.get(), F_GETFL);
  if (flags < 0 || ::fcntl(source.get(), F_SETFL, flags | O_NONBLOCK) < 0) {
    error = errno;
    return nullptr;
  }
  struct stat st {};
  if (::fstat(source.get(), &st) != 0) {
    error = errno;
    return nullptr;
  }
  spool = MakeSpoolFile(error);
  if (!spool.valid()) return nullptr;
  auto stream = std::unique_ptr<StreamSpool>(new StreamSpool(std::move(source), st.st_mode));
  stream->Take(spool.get());
  return stream;
}

// A read of 0 bytes alone does not prove the end: a FIFO that no writer has opened yet gives it
// too. POLLHUP tells them apart, and poll reports it without being asked.
bool StreamSpool::WriterGone() const {
  pollfd p{source_.get(), POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) != 0;
}

bool StreamSpool::Take(int spoolFd) {
  if (ended_) return false;
  static constexpr size_t kBlock = 64 * 1024;
  char block[kBlock];
  size_t taken = 0;
  bool grew = false;
  // The limit is tested before each read, so short reads can carry a take past it by less than one
  // block.
  while (taken < kTakeAtMost) {
    const ssize_t n = ::read(source_.get(), block, kBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return grew;
    if (n == 0 && !WriterGone()) return grew;  // a FIFO without a writer yet
    // size_ moves on only after the whole block is written, so a block that failed halfway is not
    // counted.
    if (n <= 0 || !WriteAllAt(spoolFd, block, static_cast<size_t>(n), size_)) {
      // The end of the stream, a read error, or a spool that takes no more:
      // what has arrived is the whole file from now on.
      ended_ = true;
      return true;
    }
    size_ += static_cast<uint64_t>(n);
    taken += static_cast<size_t>(n);
    grew = true;
  }
  return grew;
}

}  // namespace vexlor::kernel
