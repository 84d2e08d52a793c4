// Fetching and laying out dump lines over a 256 MiB file: a window of lines
// after one seek (painting), and runs of 768 lines, a seek and one read
// each, formatted as one text with LF CR (printing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "platform/kernel/drives/drive_state.h"
#include "pm/dos.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kFileSize = uint64_t{256} << 20;
constexpr uint64_t kLines = kFileSize / 16;

// The 256 MiB file, written once per run with varied bytes, and opened as
// the view's file.  Removed when the run ends.
class BenchFile {
 public:
  BenchFile() {
    char pattern[] = "/tmp/vexlor-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);  // C: is the host's "/"
    vexlor::kernel::ReinitialiseDriveState();
    const fs::path file = dir_ / "dump.bin";
    std::vector<char> block(1 << 20);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::ofstream out(file, std::ios::binary);
    for (uint64_t written = 0; written < kFileSize; written += block.size()) out.write(block.data(), block.size());
    out.close();
    USHORT action = 0;
    const std::string name = "C:" + file.string();
    if (DosOpen(name.c_str(), &viewState.fileHandle, &action, 0, FILE_NORMAL, FILE_OPEN,
                OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0) != NO_ERROR) {
      std::abort();
    }
  }
  ~BenchFile() {
    DosClose(viewState.fileHandle);
    viewState.fileHandle = kNoFile;
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
};

BenchFile& File() {
  static BenchFile file;
  return file;
}

void BM_SeekOnceThenReadAndFormat(benchmark::State& state) {
  File();
  BYTE buffer[16];
  char text[76];
  uint64_t lines = 0;
  for (auto _ : state) {
    uint64_t offset = SeekLine(0);
    while (USHORT count = ReadLine(buffer)) {
      FormatDumpLine(buffer, count, text, static_cast<ULONG>(offset));
      benchmark::DoNotOptimize(text);
      offset += 16;
      ++lines;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(lines));
}
BENCHMARK(BM_SeekOnceThenReadAndFormat)->Unit(benchmark::kMillisecond);

void BM_RunsOfLinesAsPrinted(benchmark::State& state) {
  constexpr USHORT kRunLines = 768;
  File();
  BYTE buffer[kRunLines * 16];
  char text[kRunLines * 78];
  uint64_t lines = 0;
  for (auto _ : state) {
    for (uint64_t line = 0; line < kLines; line += kRunLines) {
      const uint64_t offset = line * 16;
      const size_t count = shownBytes.Read(offset, buffer, sizeof buffer).got;
      FormatPrinterLines(buffer, count, offset, kNarrowLayout, text);
      benchmark::DoNotOptimize(text);
    }
    lines += kLines;
  }
  state.SetItemsProcessed(static_cast<int64_t>(lines));
}
BENCHMARK(BM_RunsOfLinesAsPrinted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
