// Fixture of the headless control tests: a session with the test resources
// (action bar, accelerators and icon with id 3) and a client class that
// records the messages it gets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/testing/driver.h"
#include "tests/win/control_resources.h"
#include "tests/win/plain_client.h"

namespace ctltest {

struct Received {
  HWND hwnd;
  USHORT msg;
  ULONG mp1;
  ULONG mp2;
  bool operator==(const Received&) const = default;
};

class ControlTest : public ::testing::Test {
 protected:
  static constexpr const char* kClient = "CtlClient";
  static constexpr ULONG kMainFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINBUTTON |
                                      FCF_MAXBUTTON | FCF_VERTSCROLL | FCF_HORZSCROLL | FCF_SHELLPOSITION;

  void SetUp() override {
    resources_.Add(RT_MENU, 3, testres::MenuBytes(testres::TestActionBar()));
    resources_.Add(RT_ACCELTABLE, 3, testres::AccelBytes(testres::TestAccelerators()));
    resources_.Add(RT_POINTER, 3, testres::IconBytes(32, [](int x, int y) { return (x + y) % 3 == 0; }));
    resources_.Install();
    session_ = std::make_unique<driver::Session>();
    current_ = this;
    ASSERT_TRUE(WinRegisterClass(session_->hab(), kClient, Proc, 0, 0));
  }
  void TearDown() override {
    session_.reset();
    current_ = nullptr;
  }

  // The program's main window: visible, with icon and accelerators.
  HWND MainFrame(HWND* client = nullptr) {
    ULONG flags = kMainFlags;
    HWND c = NULLHANDLE;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE | FS_ICON | FS_ACCELTABLE, &flags, kClient,
                                          "Vexlor", 0, 0, 3, &c);
    client_ = c;
    if (client != nullptr) *client = c;
    WinSetFocus(HWND_DESKTOP, c);
    Pump();
    received_.clear();
    return frame;
  }

  void Pump() { session_->PumpUntilIdle(); }

  // The messages of the listed kinds the client got, in order.
  std::vector<Received> Got(std::vector<USHORT> kinds) const {
    std::vector<Received> out;
    for (const Received& r : received_) {
      for (USHORT k : kinds) {
        if (r.msg == k) out.push_back(r);
      }
    }
    return out;
  }

  static MRESULT Proc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    ControlTest* t = current_;
    t->received_.push_back({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    if (t->hook_) {
      if (MRESULT r = t->hook_(hwnd, msg, mp1, mp2)) return r;
    }
    if (msg == WM_CLOSE || msg == WM_COMMAND || msg == WM_HELP) return nullptr;
    return wintest::PlainClient(hwnd, msg, mp1, mp2);
  }

  // The notification codes the client got in WM_CONTROL, in order; each
  // must come from `control`, whose id is `id`.
  std::vector<USHORT> NotifyCodes(HWND control, USHORT id) const {
    std::vector<USHORT> out;
    for (const Received& r : Got({WM_CONTROL})) {
      EXPECT_EQ(LOUSHORT(r.mp1), id);
      EXPECT_EQ(r.mp2, control);
      out.push_back(HIUSHORT(r.mp1));
    }
    return out;
  }

  testres::ModuleTable resources_;
  std::unique_ptr<driver::Session> session_;
  std::vector<Received> received_;
  std::function<MRESULT(HWND, USHORT, MPARAM, MPARAM)> hook_;
  HWND client_ = NULLHANDLE;
  static inline ControlTest* current_ = nullptr;
};

}  // namespace ctltest
