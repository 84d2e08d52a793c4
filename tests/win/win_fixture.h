// Shared fixture of the window-manager tests: a headless session, a window
// class whose procedure records every message, and paints its update region
// in the window's own colour.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace wintest {

struct Logged {
  HWND hwnd;
  USHORT msg;
  MPARAM mp1;
  MPARAM mp2;
};

struct Behaviour {
  COLOR paintColor = CLR_WHITE;
  USHORT calcValidRects = 0;  // answer to WM_CALCVALIDRECTS
  std::vector<RECTL> paintRects;  // the rectangle of every WM_PAINT
  std::function<MRESULT(HWND, USHORT, MPARAM, MPARAM)> extra;  // runs first when set
};

class WinTest : public ::testing::Test {
 protected:
  static constexpr const char* kClass = "TestWindow";
  static constexpr const char* kRedrawClass = "TestRedraw";

  void SetUp() override;
  void TearDown() override;

  // A visible top-level window at (x, y) of the screen.
  HWND TopLevel(LONG x, LONG y, LONG cx, LONG cy, COLOR color = CLR_WHITE, PCSZ cls = kClass);
  HWND Child(HWND parent, LONG x, LONG y, LONG cx, LONG cy, COLOR color, USHORT id = 0, PCSZ cls = kClass);
  void Pump() { session_->PumpUntilIdle(); }

  // Messages recorded for one window (or all, with NULLHANDLE), optionally
  // only those listed.
  std::vector<USHORT> MessagesFor(HWND hwnd, std::vector<USHORT> only = {}) const;
  void ClearLog() { log_.clear(); }

  display::Pixel Pixel(HWND hwnd, LONG x, LONG y) const { return session_->PixelAt(hwnd, x, y); }
  // Fills a window rectangle directly (outside painting) in a colour.
  void Fill(HWND hwnd, RECTL r, COLOR color);

  std::unique_ptr<driver::Session> session_;
  std::vector<Logged> log_;
  std::map<HWND, Behaviour> behaviour_;

  static WinTest* current_;
  static MRESULT Proc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
};

// RGB values of the default colour table used by the tests.
inline constexpr display::Pixel kWhite = 0xFFFFFF;
inline constexpr display::Pixel kBlack = 0x000000;
inline constexpr display::Pixel kRed = 0xFF0000;
inline constexpr display::Pixel kBlue = 0x0000FF;
inline constexpr display::Pixel kGreen = 0x00FF00;

}  // namespace wintest
