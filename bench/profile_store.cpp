// The profile store at start-up: the first query of a profile (read and
// parse) and the queries after it (the parsed file reused), over profiles of
// 50 MB (many sections, one section, damaged) and one of 80,000 sections.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/profile/profile_store.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kLarge = size_t{50} << 20;

// A profile file of one kind, written once and removed when the run ends.
class BenchProfile {
 public:
  explicit BenchProfile(const std::string& text) {
    char pattern[] = "/tmp/vexlor-bench-profile-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
    file_ = dir_ / "profile.ini";
    std::ofstream(file_, std::ios::binary) << text;
  }
  ~BenchProfile() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  const fs::path& file() const { return file_; }
  // A new modification time, so that the next query parses the file again.
  void Touch() {
    const timespec times[2] = {{0, UTIME_NOW}, {++tick_, 0}};
    ::utimensat(AT_FDCWD, file_.c_str(), times, 0);
  }

 private:
  fs::path dir_;
  fs::path file_;
  time_t tick_ = 1000;
};

std::string SoundProfile(size_t size) {
  std::string text = "[Tarnix]\nPreferences = \"\\x00\\x00\\x00\\x00\\x01\\x00\\x00\\x00\"\n";
  for (size_t i = 0; text.size() < size; ++i) {
    if (i % 50 == 0) text += "[Section" + std::to_string(i / 50) + "]\n";
    text += "key" + std::to_string(i) + " = \"a value of some length \\x01\\x02 " + std::to_string(i) + "\"\n";
  }
  return text;
}

// Every entry in one section that the program reads at start.
std::string OneSection(size_t size, const char* header = "[Tarnix]\n") {
  std::string text = header;
  text += "Preferences = \"\\x00\\x00\\x00\\x00\\x01\\x00\\x00\\x00\"\n";
  for (size_t i = 0; text.size() < size; ++i) {
    text += "key" + std::to_string(i) + " = \"a value of some length \\x01\\x02 " + std::to_string(i) + "\"\n";
  }
  return text;
}

// Lines that look like the start of something and are not: unclosed quotes,
// headers without their bracket, stray bytes, and one very long line.
std::string DamagedProfile(size_t size) {
  std::string text = "[Tarnix]\nPreferences = \"\\x00\\x00\\x00\\x00\"\n";
  for (size_t i = 0; text.size() < size / 2; ++i) {
    text += (i % 3 == 0) ? "[broken" : (i % 3 == 1) ? "key = \"no end \\x4" : "\x01\xFF\x80 = = [";
    text += std::to_string(i) + "\n";
  }
  text += "key = \"" + std::string(size - text.size(), 'x');  // one unclosed value to the end
  return text;
}

std::string ManySections(size_t sections) {
  std::string text;
  for (size_t i = 0; i < sections; ++i) text += "[App" + std::to_string(i) + "]\nK = \"" + std::to_string(i) + "\"\n";
  return text;
}

// What the program does at start: the drive map and the colour record.
void StartUpQueries(const vexlor::kernel::ProfileStore& store) {
  benchmark::DoNotOptimize(store.Keys("PM_Drives"));
  benchmark::DoNotOptimize(store.QuerySize("Tarnix", "Preferences"));
  benchmark::DoNotOptimize(store.Read("Tarnix", "Preferences"));
}

void RunFirstQuery(benchmark::State& state, BenchProfile& profile) {
  vexlor::kernel::ProfileStore store(profile.file());
  for (auto _ : state) {
    state.PauseTiming();
    profile.Touch();
    state.ResumeTiming();
    StartUpQueries(store);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(profile.file())));
}

void BM_StartUp_Sound50MB(benchmark::State& state) {
  static BenchProfile profile(SoundProfile(kLarge));
  RunFirstQuery(state, profile);
}
BENCHMARK(BM_StartUp_Sound50MB)->Unit(benchmark::kMillisecond);

void BM_StartUp_OneSection50MB(benchmark::State& state) {
  static BenchProfile profile(OneSection(kLarge));
  RunFirstQuery(state, profile);
}
BENCHMARK(BM_StartUp_OneSection50MB)->Unit(benchmark::kMillisecond);

// The drive map's section, whose keys the program lists at start.
void BM_StartUp_DriveSection50MB(benchmark::State& state) {
  static BenchProfile profile(OneSection(kLarge, "[PM_Drives]\n"));
  RunFirstQuery(state, profile);
}
BENCHMARK(BM_StartUp_DriveSection50MB)->Unit(benchmark::kMillisecond);

// One value of 50 MB of escapes in the drive map's section: the listing
// scans it once.
void BM_StartUp_EscapedDriveValue50MB(benchmark::State& state) {
  std::string text = "[PM_Drives]\nD = \"";
  while (text.size() < kLarge) text += "\\x01\\\"";
  text += "\"\n";
  static BenchProfile profile(text);
  RunFirstQuery(state, profile);
}
BENCHMARK(BM_StartUp_EscapedDriveValue50MB)->Unit(benchmark::kMillisecond);

void BM_StartUp_Damaged50MB(benchmark::State& state) {
  static BenchProfile profile(DamagedProfile(kLarge));
  RunFirstQuery(state, profile);
}
BENCHMARK(BM_StartUp_Damaged50MB)->Unit(benchmark::kMillisecond);

void BM_StartUp_80000Sections(benchmark::State& state) {
  static BenchProfile profile(ManySections(80000));
  RunFirstQuery(state, profile);
}
BENCHMARK(BM_StartUp_80000Sections)->Unit(benchmark::kMillisecond);

// A query while the file is unchanged: one stat and hashed lookups.
void BM_QueryUnchanged_Sound50MB(benchmark::State& state) {
  static BenchProfile profile(SoundProfile(kLarge));
  vexlor::kernel::ProfileStore store(profile.file());
  StartUpQueries(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.Read("Tarnix", "Preferences"));
}
BENCHMARK(BM_QueryUnchanged_Sound50MB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
