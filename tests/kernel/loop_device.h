// A loop device over an image file the test writes, for tests that look at
// block devices.  Attaching needs root and losetup; where the machine does
// not allow it, Attach says why and the test skips with that reason.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vexlor::testing {

// Runs a program with its arguments (no shell); its standard output and
// error, and whether it exited with 0.
struct CommandResult {
  bool ok = false;
  std::string output;
};

inline CommandResult RunCommand(const std::vector<std::string>& argv) {
  CommandResult result;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return result;
  }
  if (child == 0) {
    ::dup2(pipeFds[1], 1);
    ::dup2(pipeFds[1], 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// Writes `bytes` at `offset` of the file, which must exist.
inline bool WriteAt(const std::filesystem::path& file, uint64_t offset, const std::string& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                  static_cast<ssize_t>(bytes.size());
  ::close(fd);
  return ok;
}

class LoopDevice {
 public:
  // A loop device over `image` (a file whose size is a multiple of 512), or
  // nothing with the reason in `why`.
  static std::unique_ptr<LoopDevice> Attach(const std::filesystem::path& image, std::string& why) {
    if (::geteuid() != 0) {
      why = "attaching a loop device needs root";
      return nullptr;
    }
    const CommandResult r = RunCommand({"losetup", "--find", "--show", image.string()});
    if (!r.ok) {
      why = "losetup could not attach a loop device: " + r.output;
      return nullptr;
    }
    std::string device = r.output;
    while (!device.empty() && (device.back() == '\n' || device.back() == ' ')) device.pop_back();
    return std::unique_ptr<LoopDevice>(new LoopDevice(device));
  }

  LoopDevice(const LoopDevice&) = delete;
  ~LoopDevice() {
    RunCommand({"losetup", "--detach", device_});
  }

  const std::string& path() const { return device_; }

  // Makes the device take the image's size now (after the image grew or
  // shrank), as `losetup --set-capacity` does.
  bool Refresh() const { return RunCommand({"losetup", "--set-capacity", device_}).ok; }

 private:
  explicit LoopDevice(std::string device) : device_(std::move(device)) {}
  std::string device_;
};

}  // namespace vexlor::testing
