// The help window's paint, headless: every paint flows the whole text again
// and fits each line with WinDrawText.  A full repaint of the keyboard
// summary (the longest text) and a one-line scroll with the repaint of the
// line it uncovers.
#include <benchmark/benchmark.h>

#include <memory>

#include "help/help_paint.h"
#include "help/help_window.h"
#include "help/help_window_state.h"
#include "platform/testing/driver.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"
#include "support/shell_handles.h"

namespace {

struct HelpBench {
  HelpBench() : session(std::make_unique<driver::Session>()) {
    InstallModuleResources();
    shell.hab = session->hab();
    RegisterHelpClass(shell.hab);
    ShowHelp(ID_HELP_KEYS);
    session->PumpUntilIdle();
  }
  ~HelpBench() { CloseHelp(); }
  std::unique_ptr<driver::Session> session;
};

void BM_FullRepaint(benchmark::State& state) {
  HelpBench bench;
  for (auto _ : state) {
    WinInvalidateRect(helpState.hwndHelpClient, nullptr, FALSE);
    WinUpdateWindow(helpState.hwndHelpClient);
  }
  state.counters["lines"] = helpState.maxTopLine + helpState.visibleLines;
}
BENCHMARK(BM_FullRepaint);

void BM_ScrollOneLine(benchmark::State& state) {
  HelpBench bench;
  bool down = true;
  for (auto _ : state) {
    ScrollHelpText(down ? SB_LINEDOWN : SB_LINEUP, 0);
    WinUpdateWindow(helpState.hwndHelpClient);
    down = !down;
  }
}
BENCHMARK(BM_ScrollOneLine);

}  // namespace

BENCHMARK_MAIN();
