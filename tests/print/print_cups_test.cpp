// The Print dialog with a real print server: the server's queue is listed
// and is the default, Enter prints, and the queue's printer receives the
// printout byte for byte.
#include <gtest/gtest.h>

#include <memory>

#include "resources/iddef.h"
#include "tests/cups/cups_server.h"
#include "tests/print/print_fixture.h"

namespace {

using namespace std::string_literals;

class PrintCupsTest : public PrintTest {
 protected:
  void SetUp() override {
    if (!CupsServer::Available()) GTEST_SKIP() << "needs root, cupsd and lpadmin";
    PrintTest::SetUp();
    server_ = std::make_unique<CupsServer>();  // replaces the fixture's CUPS_SERVER
    ASSERT_TRUE(server_->running()) << server_->log();
  }
  void TearDown() override {
    server_.reset();
    if (CupsServer::Available()) PrintTest::TearDown();
  }
  std::unique_ptr<CupsServer> server_;
};

TEST_F(PrintCupsTest, TheQueueIsListedAndIsTheDefaultAndEnterPrintsToIt) {
  SetProfile("PM_SPOOLER_PRINTER", "Local", "./out.prn;;;\0"s);  // a printer of the file beside the queue
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 13) & 0xFF);
  const std::string file = MakeFile("data.bin", bytes);
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = PrintDialog(p);
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_EQ(p.Text(WinWindowFromID(dlg, ID_PRINT_NAME)), "Q");
        EXPECT_EQ(PrinterListItems(dlg), (std::vector<std::string>{"Local", "Q"}));
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u) << "the dialog closed without a message";
        Nudge(p);
      },
  });
  const std::string expected = ExpectedPrintout(bytes);
  EXPECT_TRUE(server_->Received(expected.size()) == expected);
}

// Printing an empty file succeeds quietly and leaves no job behind.
TEST_F(PrintCupsTest, AnEmptyFileLeavesNoJob) {
  const std::string file = MakeFile("empty.bin", "");
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) { p.Key(VK_NEWLINE); },
      [](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u) << "no message";
        Nudge(p);
      },
  });
  EXPECT_EQ(server_->PendingJobs(), "");
}

// A server with more than 64 KiB of queue names: the dialog opens with the
// printers that fit, and the default still prints.
TEST_F(PrintCupsTest, AServerWithMoreThan64KiBOfQueueNamesStillLetsTheDialogOpen) {
  server_.reset();
  server_ = std::make_unique<CupsServer>(600);  // 600 names of 120 characters: 72 KB
  ASSERT_TRUE(server_->running()) << server_->log();
  const std::string bytes = "a dump of a few bytes";
  const std::string file = MakeFile("data.bin", bytes);
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = PrintDialog(p);
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_EQ(p.Text(WinWindowFromID(dlg, ID_PRINT_NAME)), "Q");
        const std::vector<std::string> items = PrinterListItems(dlg);
        EXPECT_GT(items.size(), 500u);
        EXPECT_LT(items.size(), 601u) << "more than fits";
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u) << "the dialog closed without a message";
        Nudge(p);
      },
  });
  const std::string expected = ExpectedPrintout(bytes);
  EXPECT_TRUE(server_->Received(expected.size()) == expected);
}

}  // namespace
