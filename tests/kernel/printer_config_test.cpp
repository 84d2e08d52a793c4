// The printer configuration: the print server's destinations merged with
// the printers written into the profile file by hand.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <string>

#include "platform/kernel/host_fd.h"
#include "platform/kernel/profile/printer_config.h"
#include "platform/kernel/profile/profile_query.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

using namespace std::string_literals;

class PrinterConfigTest : public ::testing::Test {
 protected:
  std::optional<std::string> Value(std::string_view app, const char* key) const {
    const std::optional<std::string> k = key ? std::optional<std::string>(key) : std::nullopt;
    return PrinterConfigValue(store_, app, k ? &*k : nullptr, server_);
  }

  TempDir tmp_;
  ProfileStore store_{tmp_.path() / "profile.ini"};
  PrintServerDestinations server_;
};

TEST_F(PrinterConfigTest, NothingConfigured) {
  EXPECT_EQ(Value("PM_SPOOLER", "PRINTER"), std::nullopt);
  EXPECT_EQ(Value("PM_SPOOLER", nullptr), std::nullopt);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", nullptr), std::nullopt);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office"), std::nullopt);
}

TEST_F(PrinterConfigTest, ServerDestinationsArePrintersOfRawJobs) {
  server_.names = {"Office", "Office/draft", "Labels"};
  server_.defaultName = "Labels";
  EXPECT_EQ(Value("PM_SPOOLER", "PRINTER"), "Labels\0"s);
  EXPECT_EQ(Value("PM_SPOOLER", nullptr), "PRINTER\0\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", nullptr), "Office\0Office/draft\0Labels\0\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office"), "Office;;;\0"s);
  // An instance prints to its queue; queue names are case-insensitive.
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office/draft"), "Office;;;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "office"), "Office;;;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Nowhere"), std::nullopt);
}

TEST_F(PrinterConfigTest, EntriesOfTheFileComeFirst) {
  server_.names = {"Office", "Labels"};
  server_.defaultName = "Office";
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "Labels", "/dev/usb/lp0;raw;;\0"s));
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "File", "./out.prn;x;y;"));  // no NUL written by hand
  ASSERT_TRUE(store_.Write("PM_SPOOLER", "PRINTER", "File;"));
  EXPECT_EQ(Value("PM_SPOOLER", "PRINTER"), "File;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", nullptr), "Labels\0File\0Office\0\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Labels"), "/dev/usb/lp0;raw;;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "File"), "./out.prn;x;y;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office"), "Office;;;\0"s);
  // Without a server only the file's printers are left.
  server_ = {};
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", nullptr), "Labels\0File\0\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office"), std::nullopt);
}

using ProfileQueryTest = KernelTreeWithoutPrintServer;

TEST_F(ProfileQueryTest, WithoutAServerTheServerPartIsEmptyAndQuick) {
  ASSERT_TRUE(ProfileStore::User().Write("PM_SPOOLER_PRINTER", "Null", "/dev/null;;;\0"s));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER_PRINTER", nullptr), "Null\0\0"s);
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER", "PRINTER"), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  // Other applications list their keys too.
  EXPECT_EQ(QueryProfileValue("PM_Drives", nullptr), "D\0E\0M\0\0"s);
  EXPECT_EQ(QueryProfileValue("Nothing", nullptr), std::nullopt);
}

// A server that takes connections (the host completes them in the listen
// backlog) and never says a word.
class SilentServer {
 public:
  SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (!fd_.valid() || ::bind(fd_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_.get(), 16) != 0 ||
        ::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    name_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  const std::string& name() const { return name_; }

 private:
  HostFd fd_;
  std::string name_;
};

// Opening the Print dialog asks for the default printer and the printer
// list, each with a size query and a read: a server that never answers
// costs a bounded wait once, not at every question nor for ever.
TEST_F(ProfileQueryTest, AServerThatNeverAnswersCostsOneBoundedWait) {
  const SilentServer silent;
  ASSERT_FALSE(silent.name().empty());
  setenv("CUPS_SERVER", silent.name().c_str(), 1);
  ASSERT_TRUE(ProfileStore::User().Write("PM_SPOOLER_PRINTER", "Null", "/dev/null;;;\0"s));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER", "PRINTER"), std::nullopt);
  const auto first = std::chrono::steady_clock::now() - start;
  EXPECT_LT(first, std::chrono::seconds(10));
  const auto again = std::chrono::steady_clock::now();
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER", "PRINTER"), std::nullopt);
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER_PRINTER", nullptr), "Null\0\0"s);
  EXPECT_EQ(QueryProfileValue("PM_SPOOLER_PRINTER", nullptr), "Null\0\0"s);
  EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(500))
      << "the server's silence was waited for again";
}

}  // namespace
}  // namespace vexlor::kernel::testing
