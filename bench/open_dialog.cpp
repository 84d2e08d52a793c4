// Filling the Open File dialog on a directory of 100,000 files (and 200
// subdirectories): from WM_INITDLG, which fills the three lists and the two
// texts, to the dialog painted on the headless display.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/open_dlg.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"

namespace {

// "f12" for ('f', 12).
std::string Numbered(char prefix, int n) {
  std::string name = std::to_string(n);
  name.insert(name.begin(), prefix);
  return name;
}

constexpr int kFiles = 100000;
constexpr int kDirectories = 200;

// A temporary directory of kFiles files and kDirectories subdirectories,
// made the current directory of its drive; gone at exit.
class BigDirectory {
 public:
  BigDirectory() {
    char pattern[] = "/tmp/vexlor-bench-dir-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    std::filesystem::create_directories(dir_ / "files");
    for (int i = 0; i < kFiles; ++i) std::ofstream(dir_ / "files" / Numbered('f', i)) << "x";
    for (int i = 0; i < kDirectories; ++i) std::filesystem::create_directories(dir_ / "files" / Numbered('d', i));
    std::filesystem::current_path(dir_ / "files");
    vexlor::kernel::ReinitialiseDriveState();
  }
  ~BigDirectory() {
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

void BM_FillOpenDialog(benchmark::State& state) {
  static BigDirectory directory;
  InstallModuleResources();
  driver::Session session;
  SHORT files = 0;
  for (auto _ : state) {
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, OPEN_DLG, 0, IDD_OPEN, nullptr);
    WinShowWindow(dialog, TRUE);
    session.PumpUntilIdle();
    state.PauseTiming();
    files = SHORT1FROMMR(WinSendDlgItemMsg(dialog, ID_OPEN_FILES, LM_QUERYITEMCOUNT, nullptr, nullptr));
    WinDestroyWindow(dialog);
    session.PumpUntilIdle();
    state.ResumeTiming();
  }
  state.counters["files_listed"] = files;
}
BENCHMARK(BM_FillOpenDialog)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
