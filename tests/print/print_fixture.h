// Printing tests: the whole program headless (ProgramTest), no print server
// (CUPS_SERVER names a socket that does not exist), and helpers for the
// printer configuration and the expected printout.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dump_line.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "tests/shell/program_fixture.h"

class PrintTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    setenv("CUPS_SERVER", Path("no-server.sock").c_str(), 1);
    // Devices are named relative to the test's directory (printerDevice
    // holds 31 characters).
    savedCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    vexlor::kernel::ReinitialiseDriveState();
  }
  void TearDown() override {
    std::filesystem::current_path(savedCwd_);
    unsetenv("CUPS_SERVER");
    ProgramTest::TearDown();
  }

  static void SetProfile(const char* app, const char* key, const std::string& value) {
    ASSERT_TRUE(WinWriteProfileData(NULLHANDLE, app, key, value.data(), static_cast<USHORT>(value.size())));
  }
  static std::string HostBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path savedCwd_;
};

// The Print dialog when it is shown, else NULLHANDLE.
inline HWND PrintDialog(driver::Probe& p) {
  return p.FindWindow({.text = "Print", .parent = HWND_DESKTOP, .visibleOnly = true});
}

// The texts of the Print dialog's printer list, in the list's order.
inline std::vector<std::string> PrinterListItems(HWND dlg) {
  std::vector<std::string> items;
  const SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_PRINT_LIST, LM_QUERYITEMCOUNT, nullptr, nullptr));
  for (SHORT i = 0; i < count; ++i) {
    char text[64] = {};
    WinSendDlgItemMsg(dlg, ID_PRINT_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof text),
                      MPFROMP(text));
    items.emplace_back(text);
  }
  return items;
}

// The printout of `bytes`: per 16 bytes the dump line and LF CR.
inline std::string ExpectedPrintout(const std::string& bytes) {
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += 16) {
    const USHORT count = static_cast<USHORT>(std::min<size_t>(16, bytes.size() - at));
    char line[76];
    FormatDumpLine(reinterpret_cast<const BYTE*>(bytes.data() + at), count, line, static_cast<ULONG>(at));
    out.append(line, 76);
    out += "\n\r";
  }
  return out;
}
