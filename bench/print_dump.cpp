// The whole printout of a large file to a device, as the user starts it:
// the program runs headless on the file, Ctrl+P opens the Print dialog,
// Enter prints to the default printer, whose device is /dev/null.  The
// time from Enter to the dialog's end (the device closed) is printed on
// standard error; the process as a whole can be timed from outside, side by
// side with `xxd FILE >/dev/null`.
//
//   bench_print_dump [FILE] [--device PATH] [--vs-xxd]
//     FILE defaults to a 256 MiB file of random bytes, made in the
//     temporary directory when it is not there yet.  --device prints to
//     PATH (a file that exists, appended to, or a device) instead of
//     /dev/null; --vs-xxd times xxd on the file afterwards.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "shell/main_routine.h"

namespace {

constexpr uint64_t kDefaultSize = uint64_t{256} << 20;

std::string DefaultFile() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vexlor-bench-256m.bin";
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) == kDefaultSize) return file;
  std::mt19937_64 random(20261222);
  std::vector<uint64_t> block(1 << 17);
  const std::string partial = file.string() + ".part";
  FILE* out = std::fopen(partial.c_str(), "wb");
  if (out == nullptr) return {};
  for (uint64_t done = 0; done < kDefaultSize; done += block.size() * sizeof(uint64_t)) {
    for (uint64_t& v : block) v = random();
    std::fwrite(block.data(), sizeof(uint64_t), block.size(), out);
  }
  std::fclose(out);
  std::filesystem::rename(partial, file, ec);
  return ec ? std::string() : file.string();
}

void Configure(const std::filesystem::path& config, const std::string& device) {
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("CUPS_SERVER", (config / "no-server.sock").c_str(), 1);  // only the profile's printer
  const std::string record = device + ";;;";
  WinWriteProfileData(NULLHANDLE, "PM_SPOOLER_PRINTER", "Bench", record.c_str(),
                      static_cast<USHORT>(record.size() + 1));
  WinWriteProfileData(NULLHANDLE, "PM_SPOOLER", "PRINTER", "Bench", 6);
}

double XxdSeconds(const std::string& file) {
  const std::string command = "xxd '" + file + "' >/dev/null";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  std::string device = "/dev/null";
  bool vsXxd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--vs-xxd") vsXxd = true;
    else if (arg == "--device" && i + 1 < argc) device = std::filesystem::absolute(argv[++i]).string();
    else if (!arg.starts_with("-")) file = arg;  // options of other benchmarks are passed over
  }
  if (file.empty()) file = DefaultFile();
  if (file.empty()) {
    std::fprintf(stderr, "bench_print_dump: no file to print\n");
    return 1;
  }
  char pattern[] = "/tmp/vexlor-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path config = pattern;
  Configure(config, device);
  vexlor::kernel::ReinitialiseDriveState();

  using Clock = std::chrono::steady_clock;
  Clock::time_point enter;
  double seconds = -1;
  bool dialogShown = false;
  driver::RunMain(VexlorMain, {file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [&](driver::Probe& p) {
        dialogShown = p.FindWindow({.text = "Print", .parent = HWND_DESKTOP}) != NULLHANDLE;
        enter = Clock::now();
        p.Key(VK_NEWLINE);
      },
      [&](driver::Probe& p) {
        seconds = std::chrono::duration<double>(Clock::now() - enter).count();
        p.Key(VK_F3);
      },
  });
  std::filesystem::remove_all(config);
  if (!dialogShown || seconds < 0) {
    std::fprintf(stderr, "bench_print_dump: the Print dialog did not print\n");
    return 1;
  }
  std::fprintf(stderr, "printout of %s: %.3f s from Enter to the device closed\n", file.c_str(), seconds);
  if (vsXxd) {
    const double xxd = XxdSeconds(file);
    if (xxd > 0) std::fprintf(stderr, "xxd of the same file: %.3f s; the printout is %.1f times as fast\n", xxd, xxd / seconds);
  }
  return 0;
}
