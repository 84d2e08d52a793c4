// A real print server: cupsd on a private configuration and port with a raw
// queue Q that sends to a listener (tests/cups/cups_server.sh).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/kernel/print_server.h"
#include "platform/kernel/profile_query.h"
#include "pm/dos.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

using namespace std::string_literals;

std::string HostBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool HaveCupsd() {
  return ::geteuid() == 0 && ::access("/usr/sbin/cupsd", X_OK) == 0 && ::access("/usr/sbin/lpadmin", X_OK) == 0;
}

class PrintServerTest : public KernelTree {
 protected:
  void SetUp() override {
    if (!HaveCupsd()) GTEST_SKIP() << "needs root, cupsd and lpadmin";
    KernelTree::SetUp();
    // A directory of its own: the backends run as lp and must reach the spool.
    server_ = serverDir_.path();
    std::filesystem::permissions(server_, std::filesystem::perms(0755));
    ASSERT_EQ(Script("start"), 0) << HostBytes(server_ / "log" / "error_log");
    setenv("CUPS_SERVER", ("127.0.0.1:" + HostBytes(server_ / "port")).c_str(), 1);
    // The port file ends with a newline.
    std::string value = std::getenv("CUPS_SERVER");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    setenv("CUPS_SERVER", value.c_str(), 1);
  }
  void TearDown() override {
    if (!HaveCupsd()) return;
    Script("stop");
    unsetenv("CUPS_SERVER");
    KernelTree::TearDown();
  }

  int Script(const std::string& command) const {
    const std::string line = "bash '" VEXLOR_SOURCE_DIR "/tests/cups/cups_server.sh' " + command + " '" +
                             server_.string() + "'";
    return std::system(line.c_str());
  }

  // What the queue's printer received, once it has `size` bytes or the
  // time is up.
  std::string Received(size_t size) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string bytes;
    while (std::chrono::steady_clock::now() < until) {
      bytes = HostBytes(server_ / "received");
      if (bytes.size() >= size) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return bytes;
  }

  TempDir serverDir_;
  std::filesystem::path server_;
};

TEST_F(PrintServerTest, DestinationsAndTheDefaultReachTheProfile) {
  const PrintServerDestinations server = QueryPrintServer();
  EXPECT_EQ(server.names, std::vector<std::string>{"Q"});
  EXPECT_EQ(server.defaultName, "Q");
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER", "PRINTER"), "Q\0"s);
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER_PRINTER", nullptr), "Q\0\0"s);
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
  for (size_t at = 0; at < expected.size(); at += 78) {
    USHORT written = 0;
    ASSERT_EQ(DosWrite(handle, expected.data() + at, 78, &written), NO_ERROR);
  }
  ASSERT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_TRUE(Received(expected.size()) == expected);

  // A queue the server does not have; then no server at all.
  EXPECT_EQ(DosOpen("Nowhere", &handle, &action, 0, FILE_NORMAL, FILE_OPEN, mode, 0), ERROR_FILE_NOT_FOUND);
  Script("stop");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DosOpen("Q", &handle, &action, 0, FILE_NORMAL, FILE_OPEN, mode, 0), ERROR_NOT_READY);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace vexlor::kernel::testing
