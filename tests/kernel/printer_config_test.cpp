// The printer configuration: the print server's destinations merged with
// the printers written into the profile file by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/kernel/files/output_devices.h"
#include "platform/kernel/profile/printer_config.h"
#include "platform/kernel/profile/profile_query.h"
#include "tests/kernel/kernel_tree.h"
#include "tests/kernel/silent_server.h"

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
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office"), "cups:Office;;;\0"s);
  // An instance prints to its queue; queue names are case-insensitive.
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office/draft"), "cups:Office;;;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "office"), "cups:Office;;;\0"s);
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Nowhere"), std::nullopt);
}

// A destination's name may hold anything a path holds; its record marks it
// as the server's all the same.
TEST_F(PrinterConfigTest, ServerNamesThatLookLikePathsStayTheServers) {
  server_.names = {"lab:x", "C:.bashrc", "a\\b"};
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", nullptr), "lab:x\0C:.bashrc\0a\\b\0\0"s);
  for (const std::string& name : server_.names) {
    EXPECT_EQ(Value("PM_SPOOLER_PRINTER", name.c_str()), "cups:" + name + ";;;\0"s) << name;
  }
  // A printer written into the file by hand is the user's path.
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "C:.bashrc", "C:.bashrc;;;\0"s));
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "C:.bashrc"), "C:.bashrc;;;\0"s);
}

// A queue whose name holds ";" (or "%") keeps its record's fields whole and
// its device names the queue; a key of the file holding a NUL, which a list
// of NUL-ended names cannot hold, is left out of the list.
TEST_F(PrinterConfigTest, RecordsRoundTripWhateverTheNamesHold) {
  server_.names = {"a;b", "100%", "plain"};
  for (const std::string& name : server_.names) {
    SCOPED_TRACE(name);
    const std::optional<std::string> record = Value("PM_SPOOLER_PRINTER", name.c_str());
    ASSERT_TRUE(record.has_value());
    const size_t field = record->find(';');
    EXPECT_EQ(record->substr(field), ";;;\0"s) << "three fields, each ended by \";\"";
    EXPECT_EQ(DestinationOfDevice(record->substr(0, field)), name);
  }
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "a;b"), "cups:a%3Bb;;;\0"s);
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "x\0y"s, "/dev/null;;;\0"s));
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "Null", "/dev/null;;;\0"s));
  ASSERT_TRUE(store_.Write("PM_SPOOLER", "odd\0key"s, "x\0"s));
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", nullptr), "Null\0a;b\0" "100%\0plain\0\0"s);
  EXPECT_EQ(Value("PM_SPOOLER", nullptr), std::nullopt);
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
  EXPECT_EQ(Value("PM_SPOOLER_PRINTER", "Office"), "cups:Office;;;\0"s);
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
