// Filling a list box, headless: 20,000 names inserted with
// LIT_SORTASCENDING in the scrambled order a directory search gives, with
// the list's drawing switched off, then the one repaint; and the same list
// filled back to front, the worst order for an array; and the repaint of a
// full list, which draws only the rows in view.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "pm/win.h"

namespace {

constexpr int kCount = 20000;

std::vector<std::string> Names(bool backwards) {
  std::vector<std::string> names;
  names.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    const int n = backwards ? kCount - 1 - i : (i * 7919) % kCount;
    names.push_back("file" + std::to_string(100000 + n) + ".dat");
  }
  return names;
}

void Fill(benchmark::State& state, bool backwards) {
  driver::Session session;
  const std::vector<std::string> names = Names(backwards);
  const HWND owner = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE, 100, 100, 300, 300, NULLHANDLE,
                                     HWND_TOP, 0, nullptr, nullptr);
  const HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 200, 250, owner, HWND_TOP, 102,
                                    nullptr, nullptr);
  session.PumpUntilIdle();
  for (auto _ : state) {
    WinEnableWindowUpdate(list, FALSE);
    WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
    for (const std::string& name : names)
      WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)), MPFROMP(name.c_str()));
    WinShowWindow(list, TRUE);
    WinEnableWindowUpdate(list, TRUE);
    WinUpdateWindow(owner);
    session.PumpUntilIdle();
  }
  state.counters["items"] = kCount;
}

void BM_RepaintFullList(benchmark::State& state) {
  driver::Session session;
  const HWND owner = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE, 100, 100, 300, 300, NULLHANDLE,
                                     HWND_TOP, 0, nullptr, nullptr);
  const HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 200, 250, owner, HWND_TOP, 102,
                                    nullptr, nullptr);
  for (const std::string& name : Names(false))
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)), MPFROMP(name.c_str()));
  WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(kCount / 2), nullptr);
  session.PumpUntilIdle();
  for (auto _ : state) {
    WinInvalidateRect(list, nullptr, FALSE);
    WinUpdateWindow(list);
  }
}

void BM_FillScrambled(benchmark::State& state) { Fill(state, false); }
void BM_FillBackwards(benchmark::State& state) { Fill(state, true); }

BENCHMARK(BM_FillScrambled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBackwards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintFullList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
