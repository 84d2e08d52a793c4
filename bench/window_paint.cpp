// Painting costs of the dump window, headless: a full repaint of a
// 76 x 60-cell client drawn in colour runs with GpiCharStringPos over a
// filled background, the same for a 3840 x 2160 client (the dump's lines
// down its whole height, the background beside them), the program's own
// client window repainted whole at 3840 x 2160 (its lines drawn cell by
// cell with their background, the background filled only beside them), and
// a one-line WinScrollWindow with the repaint of the strip it uncovers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <memory>

#include "engine/view_state.h"
#include "platform/testing/driver.h"
#include "shell/main_routine.h"
#include "support/shell_handles.h"
#include "shell/font_setup.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace {

constexpr int kColumns = 76;
constexpr int kLines = 60;

struct Bench {
  std::unique_ptr<driver::Session> session;
  HWND client = NULLHANDLE;
  HPS hps = NULLHANDLE;
  LONG charWidth = 8;
  LONG lineHeight = 12;
  LONG descender = 3;
  int firstLine = 0;  // the line drawn at the top, moved by scrolling
  int lines = kLines;  // the lines the client shows
};

Bench* bench = nullptr;

// One dump line as four colour runs: address, hex digits, separator and
// characters, each cell advancing by the cell width.
void DrawLine(HPS hps, int line, LONG baseline) {
  static const std::array<std::pair<int, COLOR>, 4> runs{
      {{10, CLR_DARKBLUE}, {48, CLR_BLACK}, {2, CLR_BLACK}, {16, CLR_DARKGREEN}}};
  std::array<char, kColumns> text;
  for (int i = 0; i < kColumns; ++i) text[static_cast<size_t>(i)] = static_cast<char>('0' + (line + i) % 43);
  std::array<LONG, kColumns> advances;
  advances.fill(bench->charWidth);
  POINTL at{0, baseline};
  GpiMove(hps, &at);
  int start = 0;
  for (auto [count, color] : runs) {
    GpiSetColor(hps, color);
    GpiCharStringPos(hps, nullptr, CHS_VECTOR, count, text.data() + start, advances.data() + start);
    start += count;
  }
}

MRESULT ClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  RECTL r;
  WinBeginPaint(hwnd, bench->hps, &r);
  WinFillRect(bench->hps, &r, CLR_WHITE);
  LONG height = bench->lines * bench->lineHeight;
  for (int i = 0; i < bench->lines; ++i) {
    LONG top = height - i * bench->lineHeight;
    if (top <= r.yBottom || top - bench->lineHeight >= r.yTop) continue;
    DrawLine(bench->hps, bench->firstLine + i, top - bench->lineHeight + bench->descender);
  }
  WinEndPaint(bench->hps);
  return nullptr;
}

// The 8-point fixed font, chosen the way the program chooses it.
void SetUpFont(HAB hab, HPS hps) {
  GpiLoadFonts(hab, "COURIER");
  LONG count = kMaxFontRecords;
  FONTMETRICS metrics[kMaxFontRecords];
  GpiQueryFonts(hps, QF_PUBLIC | QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), metrics);
  const LONG found = FindDumpFont(metrics, std::min<LONG>(count, kMaxFontRecords));
  if (found < 0) return;
  const FONTMETRICS& fm = metrics[found];
  FATTRS attrs = DumpFontAttrs(fm);
  GpiCreateLogFont(hps, kDumpFontName, 200, &attrs);
  GpiSetCharSet(hps, 200);
  bench->charWidth = fm.lMaxCharInc;
  bench->lineHeight = fm.lMaxBaselineExt;
  bench->descender = fm.lMaxDescender;
}

// A client of width x height pixels; 0 for the dump's own size (76 x 60
// cells).
void SetUp(int width = 0, int height = 0) {
  bench = new Bench;
  bench->session = std::make_unique<driver::Session>(driver::ScreenOptions{.width = std::max(width, 1024),
                                                                           .height = std::max(height, 768)});
  HAB hab = bench->session->hab();
  WinRegisterClass(hab, "BenchClient", ClientProc, 0, 0);
  bench->client = WinCreateWindow(HWND_DESKTOP, "BenchClient", "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 0,
                                  nullptr, nullptr);
  SIZEL size{0, 0};
  bench->hps = GpiCreatePS(hab, WinOpenWindowDC(bench->client), &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  SetUpFont(hab, bench->hps);
  if (width == 0) width = kColumns * bench->charWidth;
  if (height == 0) height = kLines * bench->lineHeight;
  bench->lines = height / bench->lineHeight;
  WinSetWindowPos(bench->client, NULLHANDLE, 0, 0, static_cast<SHORT>(width), static_cast<SHORT>(height),
                  SWP_SIZE | SWP_SHOW);
  bench->session->PumpUntilIdle();
}

void TearDown() {
  bench->session.reset();
  delete bench;
  bench = nullptr;
}

void FullRepaint(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    WinInvalidateRect(bench->client, nullptr, FALSE);
    WinUpdateWindow(bench->client);
  }
  state.counters["pixels"] = static_cast<double>(kColumns * bench->charWidth * kLines * bench->lineHeight);
  TearDown();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

void FullRepaint3840x2160(benchmark::State& state) {
  SetUp(3840, 2160);
  for (auto _ : state) {
    WinInvalidateRect(bench->client, nullptr, FALSE);
    WinUpdateWindow(bench->client);
  }
  state.counters["lines"] = bench->lines;
  TearDown();
}
BENCHMARK(FullRepaint3840x2160)->Unit(benchmark::kMicrosecond);

// The character sets the program's repaint is timed in: the dump's own
// column, UTF-8 and EBCDIC 037.
constexpr const char* kPaintCharsets[] = {"ascii", "utf-8", "cp037"};

// The program on a file of random bytes, its client made 3840 x 2160, its
// character column in kPaintCharsets[range(0)].
void ProgramFullRepaint3840x2160(benchmark::State& state) {
  char pattern[] = "/tmp/vexlor-bench-paint-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  const std::filesystem::path dir = pattern;
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  std::filesystem::create_directories(dir / "config" / "vexlor");
  std::ofstream(dir / "config" / "vexlor" / "profile.ini")
      << "[Vexlor]\nView = \"inspector=hidden order=little charset=" << kPaintCharsets[state.range(0)] << "\"\n";
  state.SetLabel(kPaintCharsets[state.range(0)]);
  const std::string file = (dir / "random.bin").string();
  {
    std::mt19937_64 random(7);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 8192; ++i) {
      const uint64_t v = random();
      out.write(reinterpret_cast<const char*>(&v), sizeof v);
    }
  }
  LONG lines = 0;
  driver::RunMain(VexlorMain, {file},
                  {[&](driver::Probe& p) {
                     // The frame around a client of 3840 x 2160.
                     const RECTL frame = p.Rect(shell.hwndFrame);
                     const RECTL client = p.Rect(shell.hwndClient);
                     const LONG cx = 3840 + (frame.xRight - frame.xLeft) - (client.xRight - client.xLeft);
                     const LONG cy = 2160 + (frame.yTop - frame.yBottom) - (client.yTop - client.yBottom);
                     WinSetWindowPos(shell.hwndFrame, NULLHANDLE, 0, 0, static_cast<SHORT>(cx), static_cast<SHORT>(cy),
                                     SWP_SIZE | SWP_MOVE);
                     p.Key(VK_HOME);
                   },
                   [&](driver::Probe& p) {
                     const RECTL r = p.Rect(shell.hwndClient);
                     if (r.xRight - r.xLeft != 3840 || r.yTop - r.yBottom != 2160) {
                       state.SkipWithError("the client is not 3840 x 2160");
                       return;
                     }
                     for (auto _ : state) {
                       WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
                       WinUpdateWindow(shell.hwndClient);
                     }
                     lines = viewState.areaHeight / viewState.lineHeight;
                   }},
                  driver::ScreenOptions{.width = 4000, .height = 2400});
  state.counters["lines"] = static_cast<double>(lines);
  std::filesystem::remove_all(dir);
}
BENCHMARK(ProgramFullRepaint3840x2160)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ScrollOneLine(benchmark::State& state) {
  SetUp();
  RECTL area{0, 0, kColumns * bench->charWidth, kLines * bench->lineHeight};
  for (auto _ : state) {
    ++bench->firstLine;
    WinScrollWindow(bench->client, 0, static_cast<SHORT>(bench->lineHeight), &area, nullptr, NULLHANDLE, nullptr,
                    SW_INVALIDATERGN);
    WinUpdateWindow(bench->client);
  }
  TearDown();
}
BENCHMARK(ScrollOneLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
