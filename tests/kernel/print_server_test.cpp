// A real print server: cupsd on a private configuration and port with a raw
// queue Q that sends to a listener (tests/cups/cups_server.sh).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/kernel/printers/print_server.h"
#include "platform/kernel/profile/profile_query.h"
#include "pm/dos.h"
#include "tests/cups/cups_server.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

using namespace std::string_literals;

// Runs the destination query, the profile lookup and the file calls DosOpen, DosWrite and DosClose
// against a live cupsd. Each test gets its own server, started in SetUp after the kernel tree and
// destroyed in TearDown before it. A machine that cannot run the server skips the tests. Bytes
// written to queue Q come back through Received, which lets a test compare both ends of a job.
class PrintServerTest : public KernelTree {
 protected:
  void SetUp() override {
    if (!CupsServer::Available()) GTEST_SKIP() << "needs root, cupsd and lpadmin";
    KernelTree::SetUp();
    server_ = std::make_unique<CupsServer>();
    ASSERT_TRUE(server_->running()) << server_->log();
  }
  void TearDown() override {
    server_.reset();
    // TearDown also runs after a skip in SetUp, so the same condition is tested again: the base is
    // torn down only where it was set up.
    if (CupsServer::Available()) KernelTree::TearDown();
  }

  std::unique_ptr<CupsServer> server_;
};

TEST_F(PrintServerTest, DestinationsAndTheDefaultReachTheProfile) {
  const PrintServerDestinations server = QueryPrintServer();
  EXPECT_EQ(server.names, std::vector<std::string>{"Q"});
  EXPECT_EQ(server.defaultName, "Q");
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER", "PRINTER"), "Q\0"s);
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER_PRINTER", nullptr), "Q\0\0"s);
  // A bare queue name gets empty fields after it. The s suffix keeps the NULs, so the list above
  // is three bytes: Q, its terminator and the one ending the list.
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER_PRINTER", "Q"), "Q;;;\0"s);
}

TEST_F(PrintServerTest, ARawJobDeliversTheBytesUnchanged) {
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    std::string line(76, static_cast<char>(i & 0xFF));  // every byte value, NUL and 0x0C among them
    expected += line + "\n\r";
  }
  HFILE handle = 0;
  USHORT action = 0;
  const USHORT mode = OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_WRITE_THROUGH;
  ASSERT_EQ(DosOpen("Q", &handle, &action, 0, FILE_NORMAL, FILE_OPEN, mode, 0), NO_ERROR);
  // 78 is the 76 data bytes plus the two line-end bytes, so a call sends one whole line and the
  // last ends exactly at 5000 * 78 = 390000.
  for (size_t at = 0; at < expected.size(); at += 78) {
    USHORT written = 0;
    ASSERT_EQ(DosWrite(handle, expected.data() + at, 78, &written), NO_ERROR);
  }
  ASSERT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_TRUE(server_->Received(expected.size()) == expected);

  // A queue the server does not have; then no server at all.
  EXPECT_EQ(DosOpen("Nowhere", &handle, &action, 0, FILE_NORMAL, FILE_OPEN, mode, 0), ERROR_FILE_NOT_FOUND);
  server_->Stop();
  const auto start = std::chrono::steady_clock::now();
  // The queue that opened before now gives a different error from an unknown queue, and it must do
  // so without a long wait.
  EXPECT_EQ(DosOpen("Q", &handle, &action, 0, FILE_NORMAL, FILE_OPEN, mode, 0), ERROR_NOT_READY);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace vexlor::kernel::testing
